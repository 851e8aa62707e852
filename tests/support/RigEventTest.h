#pragma once
// Fighters from the game's templates with their rig's event receiver, and what a handler leaves
// on a body part: its timed pushes, torques and dampings.
#include <vector>

#include "combat/Health.h"
#include "combat/SendAnimationMessages.h"
#include "engine/assets/JsonFields.h"
#include "support/DriverTest.h"

class RigEventTest : public DriverTest {
 protected:
  // A fighter from its template, a couple of frames in, so its set-up has run.
  static CharacterMovement* Fighter(const std::string& name, float x = 0.0f) {
    CharacterMovement* c = Spawn(name, x);
    if (c) Frames(2);
    return c;
  }
  static SendAnimationMessages* Rig(const CharacterMovement* c) { return c->SendAnim(); }
  // Full health of `hp` points, so a test can count several hits.
  static void GiveHealth(const CharacterMovement* c, float hp) {
    c->GetHealth()->SetMaxHealth(hp);
    c->GetHealth()->SetCurrentHealth(hp);
  }
  // Every component of this kind on a body part, oldest first.
  template <class T>
  static std::vector<T*> On(Rigidbody* part) {
    return part->gameObject()->GetComponents<T>();
  }
  // A serialised field of a component that keeps it private.
  static float FloatField(Object& o, const char* name) { return JsonFields::ToJson(o)[name].get<float>(); }
  static Vector3 VectorField(Object& o, const char* name) {
    const JsonFields::json v = JsonFields::ToJson(o)[name];
    return Vector3(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
  }
  static void ExpectVector(Vector3 got, Vector3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
  }
};
