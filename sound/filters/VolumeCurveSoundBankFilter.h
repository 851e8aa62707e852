#pragma once
#include "engine/math/AnimationCurve.h"
#include "sound/filters/SoundBankFilter.h"

// Volume as a curve over the clip's progress (0 at the start, 1 at the end).
class VolumeCurveSoundBankFilter : public SoundBankFilter {
 public:
  VolumeCurveSoundBankFilter() { Reset(); }
  explicit VolumeCurveSoundBankFilter(const AnimationCurve& volumeCurve);

  void Reset() override;
  float GetVolumeMultiplier(float time, float clipLength) override;
  void Fields(FieldVisitor& v) override;

  AnimationCurve volumeCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
};
