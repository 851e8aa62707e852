/*
 * Groups starting values for the mixer, the effect records and the loop records of an ambience
 * bank, and describes them to a field visitor. The numbers equal the initializers in EffectData
 * and LoopData, so a change to one set needs the same change in the other to keep them equal.
 */
#pragma once
#include "core/attributes/ClampAttribute.h"
#include "core/attributes/FieldAnnotations.h"
#include "mathlib/FloatRange.h"
#include "sound/AmbienceSoundBank.h"
#include "sound/MixerGroupReference.h"

// Values a new ambience bank and its records take.
struct AmbienceSoundBankData {
  MixerGroupReference OutputMixer;
  AmbienceSoundBank::EffectData::SpatialMode EffectSpawnMode = AmbienceSoundBank::EffectData::SpatialMode::XZHemisphere;
  FloatRange EffectSpawnDistance{5.0f, 10.0f};
  FloatRange EffectCooldown{1.0f, 5.0f};
  FloatRange LoopRolloffDistance{1.0f, 10.0f};
  FloatRange LoopVariationVolumeRange{0.5f, 0.5f};
  float LoopVaritaionFrequency = 0.1f;

  void Fields(FieldVisitor& v) {
    OutputMixer.Visit(v, "OutputMixer");
    v.Field("EffectSpawnMode", EffectSpawnMode);
    v.Field("EffectSpawnDistance", EffectSpawnDistance);
    v.Field("EffectCooldown", EffectCooldown);
    v.Field("LoopRolloffDistance", LoopRolloffDistance);
    v.Field("LoopVariationVolumeRange", LoopVariationVolumeRange);
    // The same 0 to 1 limit that LoopData puts on its own volume range.
    AnnotateField(v, ClampAttribute(0, 1));
    v.Field("LoopVaritaionFrequency", LoopVaritaionFrequency);
  }
};
