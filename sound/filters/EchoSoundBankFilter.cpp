/*
 * Keeps the four settings of an echo, describes them to a field visitor with their allowed ranges,
 * and copies them onto an audio echo component.
 */
#include "sound/filters/EchoSoundBankFilter.h"

#include "core/attributes/ClampAttribute.h"
#include "core/attributes/FieldAnnotations.h"
#include "engine/base/FieldVisitor.h"

EchoSoundBankFilter::EchoSoundBankFilter(int delay, float decayRatio, float wetMix, float dryMix)
    : ComponentSoundBankFilter(true), delay(delay), decayRatio(decayRatio), wetMix(wetMix), dryMix(dryMix) {}

void EchoSoundBankFilter::Reset() {
  delay = 500;
  decayRatio = 0.5f;
  wetMix = 1.0f;
  dryMix = 1.0f;
}

void EchoSoundBankFilter::Fields(FieldVisitor& v) {
  SoundBankFilter::Fields(v);
  v.Field("delay", delay);
  // Each annotation belongs to the field visited just before it, so the pairs must stay together
  // when fields are moved.
  AnnotateField(v, ClampAttribute(10, 5000));
  v.Field("decayRatio", decayRatio);
  AnnotateField(v, ClampAttribute(0, 1));
  v.Field("wetMix", wetMix);
  AnnotateField(v, ClampAttribute(0, 1));
  v.Field("dryMix", dryMix);
  AnnotateField(v, ClampAttribute(0, 1));
}

void EchoSoundBankFilter::Push(AudioEchoFilter& component) const {
  // Whole milliseconds are widened to the component's float, so 500 becomes 500.0f.
  component.delay = static_cast<float>(delay);
  component.decayRatio = decayRatio;
  component.wetMix = wetMix;
  component.dryMix = dryMix;
}
