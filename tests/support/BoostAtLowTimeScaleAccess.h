#pragma once
#include "presentation/BoostAtLowTimeScale.h"

// Test access to a boost's scene-set fields.
struct BoostAtLowTimeScaleAccess {
  static void Set(BoostAtLowTimeScale& b, int extraSolverSteps, Animator* animator) {
    b.extraSolverSteps = extraSolverSteps;
    b._animator = Ref<Animator>(animator);
  }
};
