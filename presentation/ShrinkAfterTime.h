#pragma once
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

// Ends an object's life by shrinking it away: at its first frame it draws its size and times, then
// waits `lifeTime`, shrinks the object along `shrinkCurve` over `shrinkTime` and deactivates it.
// Authored disabled when another component decides when the wait begins.
class ShrinkAfterTime : public Behaviour {
  CO_OBJECT(ShrinkAfterTime, Behaviour)
 public:
  float lifeTime = 1.0f;
  float shrinkTime = 0.5f;
  // Each time is stretched by a random factor in [1 - randomTimeM, 1 + randomTimeM].
  float randomTimeM = 0.0f;
  // The object starts at its scale times a random factor in [minSize, maxSize].
  float minSize = 1.0f;
  float maxSize = 1.0f;
  // Scale factor over the shrink's progress (0 to 1); empty shrinks linearly to nothing.
  AnimationCurve shrinkCurve;

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  Vector3 _startScale = Vector3::one;
  float _lifeLeft = 0.0f;
  float _shrinkTime = 0.0f;
  float _shrinkCounter = 0.0f;
};
