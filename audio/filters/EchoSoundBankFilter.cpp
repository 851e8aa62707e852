/*
 * Keeps the four settings of an echo, restores their defaults in Reset, exposes them as fields and
 * copies them to an audio echo component in Push.
 */
#include "audio/filters/EchoSoundBankFilter.h"

#include "engine/base/FieldVisitor.h"

EchoSoundBankFilter::EchoSoundBankFilter(int delay, float decayRatio, float wetMix, float dryMix) : ComponentSoundBankFilter(true), delay(delay), decayRatio(decayRatio), wetMix(wetMix), dryMix(dryMix) {}

void EchoSoundBankFilter::Reset() {
  // Only the echo's own settings go back; `_isEnabled` keeps its value.
  delay = 500;
  decayRatio = 0.5f;
  wetMix = 1.0f;
  dryMix = 1.0f;
}

void EchoSoundBankFilter::Fields(FieldVisitor& v) {
  SoundBankFilter::Fields(v);
  v.Field("delay", delay);
  v.Field("decayRatio", decayRatio);
  v.Field("wetMix", wetMix);
  v.Field("dryMix", dryMix);
}

void EchoSoundBankFilter::Push(AudioEchoFilter& component) const {
  component.delay = static_cast<float>(delay);
  component.decayRatio = decayRatio;
  component.wetMix = wetMix;
  component.dryMix = dryMix;
}
