/*
 * Keeps a low-pass cutoff and resonance, describes them to a field visitor, and copies them onto
 * an audio low-pass component.
 */
#include "sound/filters/LowPassSoundBankFilter.h"

#include "core/attributes/ClampAttribute.h"
#include "core/attributes/FieldAnnotations.h"
#include "engine/base/FieldVisitor.h"

LowPassSoundBankFilter::LowPassSoundBankFilter(int cutoffFrequency, float lowpassResonanceQ)
    : ComponentSoundBankFilter(true), cutoffFrequency(cutoffFrequency), lowpassResonanceQ(lowpassResonanceQ) {}

void LowPassSoundBankFilter::Reset() {
  cutoffFrequency = 5000;
  lowpassResonanceQ = 1.0f;
}

void LowPassSoundBankFilter::Fields(FieldVisitor& v) {
  SoundBankFilter::Fields(v);
  v.Field("cutoffFrequency", cutoffFrequency);
  v.Field("lowpassResonanceQ", lowpassResonanceQ);
  // Applies to the resonance just visited; the cutoff has no range annotation.
  AnnotateField(v, ClampAttribute(1, 10));
}

void LowPassSoundBankFilter::Push(AudioLowPassFilter& component) const {
  // The cutoff is stored in whole hertz and widened to the component's float.
  component.cutoffFrequency = static_cast<float>(cutoffFrequency);
  component.lowpassResonanceQ = lowpassResonanceQ;
}
