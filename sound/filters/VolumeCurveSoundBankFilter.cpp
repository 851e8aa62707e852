/*
 * Turns a sound's progress through its clip into a volume factor read from a curve.
 */
#include "sound/filters/VolumeCurveSoundBankFilter.h"

#include "engine/base/FieldVisitor.h"

VolumeCurveSoundBankFilter::VolumeCurveSoundBankFilter(const AnimationCurve& volumeCurve)
    : SoundBankFilter(true), volumeCurve(volumeCurve) {}

void VolumeCurveSoundBankFilter::Reset() { volumeCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f); }

float VolumeCurveSoundBankFilter::GetVolumeMultiplier(float time, float clipLength) {
  // Seconds become a fraction: 2 s into an 8 s clip reads the curve at 0.25.
  return volumeCurve.Evaluate(time / clipLength);
}

void VolumeCurveSoundBankFilter::Fields(FieldVisitor& v) {
  SoundBankFilter::Fields(v);
  v.Field("volumeCurve", volumeCurve);
}
