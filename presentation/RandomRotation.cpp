/*
 * Replaces the object's local rotation once, from two independent random values.
 */
#include "presentation/RandomRotation.h"

#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

CO_REGISTER(RandomRotation, Behaviour) {}

void RandomRotation::Awake() {
  const float r1 = Random::value(), r2 = Random::value();
  // The tilt is centred on zero: a value of 0.5 gives 60 * 0.5 - 30 = 0.
  transform()->SetLocalEulerAngles(Vector3(0.0f, 300.0f * r1, 60.0f * r2 - 30.0f));
}
