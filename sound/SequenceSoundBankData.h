/*
 * Holds the default mixer for a sequence bank and the default settings for its sections.
 */
#pragma once
#include "mathlib/FloatRange.h"
#include "sound/MixerGroupReference.h"

// Values a new sequence bank and its sections take.
struct SequenceSoundBankData {
  MixerGroupReference OutputMixer;
  FloatRange SectionRolloffDistance{1.0f, 10.0f};
  bool SectionLooping = false;
  // Counts plays, not extra repeats: 1 plays the section once. A looping section counts as one.
  int SectionRepititions = 1;
  float SectionDelay = 0.0f;

  void Fields(FieldVisitor& v) {
    OutputMixer.Visit(v, "OutputMixer");
    v.Field("SectionRolloffDistance", SectionRolloffDistance);
    v.Field("SectionLooping", SectionLooping);
    v.Field("SectionRepititions", SectionRepititions);
    v.Field("SectionDelay", SectionDelay);
  }
};
