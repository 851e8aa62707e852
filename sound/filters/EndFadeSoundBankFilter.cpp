/*
 * Fades a sound's volume near the end of its clip. The fade window is worked out from the clip
 * length on every query and nothing is remembered between calls, so one filter can serve several
 * sounds.
 */
#include "sound/filters/EndFadeSoundBankFilter.h"

#include "core/attributes/ClampAttribute.h"
#include "core/attributes/FieldAnnotations.h"
#include "engine/base/FieldVisitor.h"

// Leaves fadeCurve at the straight line from its member initializer.
EndFadeSoundBankFilter::EndFadeSoundBankFilter(float duration, float endDelay, float startVolume, float endVolume)
    : SoundBankFilter(true), duration(duration), endDelay(endDelay), startVolume(startVolume), endVolume(endVolume) {}

EndFadeSoundBankFilter::EndFadeSoundBankFilter(const AnimationCurve& fadeCurve, float duration, float endDelay,
                                               float startVolume, float endVolume)
    : SoundBankFilter(true),
      duration(duration),
      endDelay(endDelay),
      startVolume(startVolume),
      endVolume(endVolume),
      fadeCurve(fadeCurve) {}

void EndFadeSoundBankFilter::Reset() {
  duration = 1.0f;
  endDelay = 0.0f;
  startVolume = 1.0f;
  endVolume = 0.0f;
  fadeCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
}

float EndFadeSoundBankFilter::GetVolumeMultiplier(float time, float clipLength) {
  // The start is counted back from the clip's end: with a 10 s clip, duration 2 and endDelay 1,
  // the fade runs from 7 s to 9 s.
  return FadeVolume(time, clipLength - duration - endDelay, duration, startVolume, endVolume, fadeCurve);
}

void EndFadeSoundBankFilter::Fields(FieldVisitor& v) {
  SoundBankFilter::Fields(v);
  v.Field("duration", duration);
  v.Field("endDelay", endDelay);
  v.Field("startVolume", startVolume);
  AnnotateField(v, ClampAttribute(0, 1));
  v.Field("endVolume", endVolume);
  AnnotateField(v, ClampAttribute(0, 1));
  v.Field("fadeCurve", fadeCurve);
}
