/*
 * Supplies the neutral behaviour a sound shaper has until it overrides something, and the shared
 * volume calculation for fades.
 */
#include "sound/filters/SoundBankFilter.h"

#include "engine/base/FieldVisitor.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"

void SoundBankFilter::OnAdded(EffectSoundInstance*) {}
void SoundBankFilter::OnRemoved(EffectSoundInstance*) {}
void SoundBankFilter::Update(float) {}
void SoundBankFilter::Reset() {}
// A factor of 1 leaves the sound unchanged.
float SoundBankFilter::GetVolumeMultiplier(float, float) { return 1.0f; }
float SoundBankFilter::GetPitchMultiplier(float, float) { return 1.0f; }
void SoundBankFilter::Fields(FieldVisitor& v) { v.Field("_isEnabled", _isEnabled); }

float SoundBankFilter::FadeVolume(float time, float fadeStart, float duration, float startVolume, float endVolume,
                                  const AnimationCurve& curve) {
  // With fadeStart 2 and duration 4, time 3 gives 0.25.
  const float t = Mathf::InverseLerp(fadeStart, fadeStart + duration, time);
  // The ends skip the curve, so the volumes there are exact whatever its end values are.
  if (t <= 0.0f) return startVolume;
  if (t >= 1.0f) return endVolume;
  return Mathf::Lerp(startVolume, endVolume, curve.Evaluate(t));
}
