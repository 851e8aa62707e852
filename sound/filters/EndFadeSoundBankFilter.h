#pragma once
#include "engine/math/AnimationCurve.h"
#include "sound/filters/SoundBankFilter.h"

// Volume moving from startVolume to endVolume over the `duration` seconds that end `endDelay`
// seconds before the clip does.
class EndFadeSoundBankFilter : public SoundBankFilter {
 public:
  EndFadeSoundBankFilter() { Reset(); }
  EndFadeSoundBankFilter(float duration, float endDelay, float startVolume, float endVolume);
  EndFadeSoundBankFilter(const AnimationCurve& fadeCurve, float duration, float endDelay, float startVolume,
                         float endVolume);

  void Reset() override;
  float GetVolumeMultiplier(float time, float clipLength) override;
  void Fields(FieldVisitor& v) override;

  float duration = 1.0f;
  float endDelay = 0.0f;
  float startVolume = 1.0f;
  float endVolume = 0.0f;
  AnimationCurve fadeCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
};
