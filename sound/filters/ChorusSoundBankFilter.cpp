/*
 * Holds, stores and applies the settings of a chorus effect. Fields shows them to the visitor with
 * their ranges, and the base class calls Push when a sound is added and on each update to copy
 * them into the engine components.
 */
#include "sound/filters/ChorusSoundBankFilter.h"

#include "core/attributes/ClampAttribute.h"
#include "core/attributes/FieldAnnotations.h"
#include "engine/base/FieldVisitor.h"

ChorusSoundBankFilter::ChorusSoundBankFilter(float dryMix, float wetMix1, float wetMix2, float wetMix3, float delay,
                                             float rate, float depth)
    : ComponentSoundBankFilter(true),
      dryMix(dryMix),
      wetMix1(wetMix1),
      wetMix2(wetMix2),
      wetMix3(wetMix3),
      delay(delay),
      rate(rate),
      depth(depth) {}

// Restores the seven settings only and does not touch the enabled switch. The values repeat the
// member initializers in the header, so change both together.
void ChorusSoundBankFilter::Reset() {
  dryMix = 0.5f;
  wetMix1 = 0.5f;
  wetMix2 = 0.5f;
  wetMix3 = 0.5f;
  delay = 40.0f;
  rate = 0.8f;
  depth = 0.03f;
}

void ChorusSoundBankFilter::Fields(FieldVisitor& v) {
  SoundBankFilter::Fields(v);
  v.Field("dryMix", dryMix);
  // The call names no field, so it has to follow directly after the field it limits.
  AnnotateField(v, ClampAttribute(0, 1));
  v.Field("wetMix1", wetMix1);
  AnnotateField(v, ClampAttribute(0, 1));
  v.Field("wetMix2", wetMix2);
  AnnotateField(v, ClampAttribute(0, 1));
  v.Field("wetMix3", wetMix3);
  AnnotateField(v, ClampAttribute(0, 1));
  v.Field("delay", delay);
  AnnotateField(v, ClampAttribute(0.1f, 100));
  v.Field("rate", rate);
  AnnotateField(v, ClampAttribute(0, 20));
  v.Field("depth", depth);
  AnnotateField(v, ClampAttribute(0, 1));
}

// Copies the values as they are; the ranges given in Fields are not applied here.
void ChorusSoundBankFilter::Push(AudioChorusFilter& component) const {
  component.dryMix = dryMix;
  component.wetMix1 = wetMix1;
  component.wetMix2 = wetMix2;
  component.wetMix3 = wetMix3;
  component.delay = delay;
  component.rate = rate;
  component.depth = depth;
}
