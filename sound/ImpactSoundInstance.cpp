/*
 * Keeps the impact speed and velocity range of one played sound and reports them as status text.
 * The setters return the instance so that calls can be chained.
 */
#include "sound/ImpactSoundInstance.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/AudioClip.h"
#include "engine/math/Mathf.h"

CO_REGISTER(ImpactSoundInstance, EffectSoundInstance) {}

ImpactSoundInstance* ImpactSoundInstance::SetImpactVelocity(float impactVelocity) {
  _impactVelocity = std::max(0.0f, impactVelocity);
  return this;
}

ImpactSoundInstance* ImpactSoundInstance::SetVelocityRange(float minMagnitude, float maxMagnitude) {
  // Each end is raised to zero on its own, so (-1, 5) becomes (0, 5).
  _velocityRange = FloatRange(std::max(0.0f, minMagnitude), std::max(0.0f, maxMagnitude));
  return this;
}

std::string ImpactSoundInstance::GetStatusString() {
  AudioClip* clip = Clip();
  if (!clip) return "No clip";
  // Share of the range reached: speed 3.5 in a range of 2 to 5 gives 0.5, shown as 50%.
  float p = Mathf::InverseLerp(_velocityRange.Min(), _velocityRange.Max(), _impactVelocity);
  char buf[160];
  std::snprintf(buf, sizeof buf, " (Velocity: %.0f%%, Volume: %.2f, Pitch: %.2f)", static_cast<double>(p * 100.0f),
                static_cast<double>(_baseVolume), static_cast<double>(_basePitch));
  return clip->name() + buf;
}
