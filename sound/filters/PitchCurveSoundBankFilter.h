#pragma once
#include "engine/math/AnimationCurve.h"
#include "sound/filters/SoundBankFilter.h"

// Pitch factor as a curve over the clip's progress (0 at the start, 1 at the end).
class PitchCurveSoundBankFilter : public SoundBankFilter {
 public:
  PitchCurveSoundBankFilter() { Reset(); }
  explicit PitchCurveSoundBankFilter(const AnimationCurve& pitchCurve);

  void Reset() override;
  float GetPitchMultiplier(float time, float clipLength) override;
  void Fields(FieldVisitor& v) override;

  AnimationCurve pitchCurve = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
};
