#pragma once
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

// Ends a piece of debris by shrinking it away: at its first frame it varies its size and times,
// then waits `_lifeTime`, shrinks along one curve per axis over `_shrinkTime` and deactivates.
// A share of all pieces goes sooner: the chances add up across every piece, so a chance of 0.25
// sends exactly every fourth piece early. Authored disabled when another component decides when
// the wait begins.
class ShrinkAfterTime : public Behaviour {
  CO_OBJECT(ShrinkAfterTime, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;
  static void ResetStatics();

 private:
  float _lifeTime = 1.0f;
  // Scale factor per axis over the shrink's progress (0 to 1); an empty curve shrinks linearly.
  AnimationCurve _shrinkXCurve;
  AnimationCurve _shrinkYCurve;
  AnimationCurve _shrinkZCurve;
  float _shrinkTime = 0.4f;
  float _shrinkTimeRandomM = 0.334f;
  float _scaleRandomVar = 0.0f;
  float _shrinkCounter = 0.0f;
  Vector3 _originalScale = Vector3::one;
  float _chanceToDisappearSooner = 0.0f;
  // Shared by every piece and never reset while the game runs.
  static float _accumulatedChance;
};
