/*
 * Holds the starting values for blend banks, the mixer group for the bank and the rest for its
 * layers, and visits each under its own name.
 */
#pragma once
#include "engine/math/AnimationCurve.h"
#include "mathlib/FloatRange.h"
#include "sound/MixerGroupReference.h"

// Values a new blend bank and its layers take.
struct BlendSoundBankData {
  MixerGroupReference OutputMixer;
  FloatRange LayerRolloffDistance{1.0f, 10.0f};
  AnimationCurve LayerBlendCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  bool LayerLooping = false;

  void Fields(FieldVisitor& v) {
    OutputMixer.Visit(v, "OutputMixer");
    v.Field("LayerRolloffDistance", LayerRolloffDistance);
    v.Field("LayerBlendCurve", LayerBlendCurve);
    v.Field("LayerLooping", LayerLooping);
  }
};
