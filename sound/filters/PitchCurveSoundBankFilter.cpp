/*
 * Turns a sound's progress through its clip into a pitch factor read from a curve.
 */
#include "sound/filters/PitchCurveSoundBankFilter.h"

#include "engine/base/FieldVisitor.h"

PitchCurveSoundBankFilter::PitchCurveSoundBankFilter(const AnimationCurve& pitchCurve)
    : SoundBankFilter(true), pitchCurve(pitchCurve) {}

void PitchCurveSoundBankFilter::Reset() { pitchCurve = AnimationCurve::Constant(0.0f, 1.0f, 1.0f); }

float PitchCurveSoundBankFilter::GetPitchMultiplier(float time, float clipLength) {
  // Seconds become a fraction: 3 s into a 12 s clip reads the curve at 0.25.
  return pitchCurve.Evaluate(time / clipLength);
}

void PitchCurveSoundBankFilter::Fields(FieldVisitor& v) {
  SoundBankFilter::Fields(v);
  v.Field("pitchCurve", pitchCurve);
}
