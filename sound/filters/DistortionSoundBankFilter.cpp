/*
 * Carries one distortion level, 0.5 by default, and copies it onto an audio distortion component;
 * the constructor that takes a level also starts the filter enabled.
 */
#include "sound/filters/DistortionSoundBankFilter.h"

#include "core/attributes/ClampAttribute.h"
#include "core/attributes/FieldAnnotations.h"
#include "engine/base/FieldVisitor.h"

DistortionSoundBankFilter::DistortionSoundBankFilter(float distortionLevel)
    : ComponentSoundBankFilter(true), distortionLevel(distortionLevel) {}

void DistortionSoundBankFilter::Reset() { distortionLevel = 0.5f; }

void DistortionSoundBankFilter::Fields(FieldVisitor& v) {
  SoundBankFilter::Fields(v);
  v.Field("distortionLevel", distortionLevel);
  // Names no field itself, so it has to follow directly after the field it limits.
  AnnotateField(v, ClampAttribute(0, 1));
}

void DistortionSoundBankFilter::Push(AudioDistortionFilter& component) const {
  component.distortionLevel = distortionLevel;
}
