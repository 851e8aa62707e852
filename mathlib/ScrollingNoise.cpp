/*
 * Samples one-dimensional Perlin noise at a position that moves with game time, from a random
 * starting offset per seed index.
 */
#include "mathlib/ScrollingNoise.h"

#include "engine/time/Time.h"
#include "mathlib/Noise.h"

ScrollingNoise::ScrollingNoise(bool normalized) : _seedList(1000.0f), _normalize(normalized) {}

float ScrollingNoise::GetValue(float scrollSpeed, float multiplier, int seedIndex) {
  // The first use of an index draws its seed, which advances the shared generator.
  float t = _seedList[seedIndex] + Time::time() * scrollSpeed;
  return (_normalize ? Noise::GetNormalizedPerlin(t) : Noise::GetPerlin(t)) * multiplier;
}
