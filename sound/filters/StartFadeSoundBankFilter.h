/*
 * Declares the fade-in shaper, which computes its volume from the playing time alone.
 */
#pragma once
#include "engine/math/AnimationCurve.h"
#include "sound/filters/SoundBankFilter.h"

// Volume rising from startVolume to endVolume over `duration` seconds after `delay`.
class StartFadeSoundBankFilter : public SoundBankFilter {
 public:
  StartFadeSoundBankFilter() { Reset(); }
  StartFadeSoundBankFilter(float duration, float delay, float startVolume, float endVolume);

  void Reset() override;
  float GetVolumeMultiplier(float time, float clipLength) override;
  void Fields(FieldVisitor& v) override;

  float duration = 1.0f;
  float delay = 0.0f;
  float startVolume = 0.0f;
  float endVolume = 1.0f;
  // Shapes the blend between the two volumes, not the volume itself: 0.5 between 0.2 and 0.8 gives
  // 0.5.
  AnimationCurve fadeCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
};
