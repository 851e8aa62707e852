/*
 * Fades a sound's volume in after an optional delay, using the shared fade calculation and no
 * stored progress.
 */
#include "sound/filters/StartFadeSoundBankFilter.h"

#include "core/attributes/ClampAttribute.h"
#include "core/attributes/FieldAnnotations.h"
#include "engine/base/FieldVisitor.h"

// Leaves fadeCurve at the straight line from its member initializer.
StartFadeSoundBankFilter::StartFadeSoundBankFilter(float duration, float delay, float startVolume, float endVolume)
    : SoundBankFilter(true), duration(duration), delay(delay), startVolume(startVolume), endVolume(endVolume) {}

void StartFadeSoundBankFilter::Reset() {
  duration = 1.0f;
  delay = 0.0f;
  startVolume = 0.0f;
  endVolume = 1.0f;
  fadeCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
}

float StartFadeSoundBankFilter::GetVolumeMultiplier(float time, float) {
  // The clip length is not needed because the window counts from the start: with delay 1 and
  // duration 2, time 2 is halfway.
  return FadeVolume(time, delay, duration, startVolume, endVolume, fadeCurve);
}

void StartFadeSoundBankFilter::Fields(FieldVisitor& v) {
  SoundBankFilter::Fields(v);
  v.Field("duration", duration);
  v.Field("delay", delay);
  v.Field("startVolume", startVolume);
  AnnotateField(v, ClampAttribute(0, 1));
  v.Field("endVolume", endVolume);
  AnnotateField(v, ClampAttribute(0, 1));
  v.Field("fadeCurve", fadeCurve);
}
