/*
 * Keeps a high-pass cutoff and resonance, describes them to a field visitor, and copies them onto
 * an audio high-pass component.
 */
#include "sound/filters/HighPassSoundBankFilter.h"

#include "core/attributes/ClampAttribute.h"
#include "core/attributes/FieldAnnotations.h"
#include "engine/base/FieldVisitor.h"

HighPassSoundBankFilter::HighPassSoundBankFilter(int cutoffFrequency, float highpassResonanceQ)
    : ComponentSoundBankFilter(true), cutoffFrequency(cutoffFrequency), highpassResonanceQ(highpassResonanceQ) {}

void HighPassSoundBankFilter::Reset() {
  cutoffFrequency = 5000;
  highpassResonanceQ = 1.0f;
}

void HighPassSoundBankFilter::Fields(FieldVisitor& v) {
  SoundBankFilter::Fields(v);
  v.Field("cutoffFrequency", cutoffFrequency);
  v.Field("highpassResonanceQ", highpassResonanceQ);
  // Applies to the resonance just visited; the cutoff has no range annotation.
  AnnotateField(v, ClampAttribute(1, 10));
}

void HighPassSoundBankFilter::Push(AudioHighPassFilter& component) const {
  // The cutoff is stored in whole hertz and widened to the component's float.
  component.cutoffFrequency = static_cast<float>(cutoffFrequency);
  component.highpassResonanceQ = highpassResonanceQ;
}
