/*
 * Holds the starting settings of an impact bank and passes them to a FieldVisitor by name, one
 * after another.
 */
#pragma once
#include "core/attributes/ClampAttribute.h"
#include "core/attributes/FieldAnnotations.h"
#include "mathlib/FloatRange.h"
#include "sound/ClipSelectionMode.h"
#include "sound/MixerGroupReference.h"

// Values a new impact bank takes.
struct ImpactSoundBankData {
  FloatRange VolumeRange{0.5f, 0.5f};
  FloatRange PitchRange{1.0f, 1.0f};
  FloatRange RolloffDistance{1.0f, 10.0f};
  FloatRange VelocityRange{2.0f, 5.0f};
  float Cooldown = 0.0f;
  MixerGroupReference OutputMixer;
  ClipSelectionMode ClipSelection = ClipSelectionMode::Random;

  void Fields(FieldVisitor& v) {
    v.Field("VolumeRange", VolumeRange);
    // Belongs to VolumeRange just above, so the two lines must stay together.
    AnnotateField(v, ClampAttribute(0, 1));
    v.Field("PitchRange", PitchRange);
    v.Field("RolloffDistance", RolloffDistance);
    v.Field("VelocityRange", VelocityRange);
    v.Field("Cooldown", Cooldown);
    // Goes through Visit because the reference is stored as a group name.
    OutputMixer.Visit(v, "OutputMixer");
    v.Field("ClipSelection", ClipSelection);
  }
};
