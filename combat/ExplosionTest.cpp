/*
 * Polls the P key each frame and clones the `explosion` template at a fixed point, turned like
 * this object; an unset template or a null clone ends the frame's work.
 */
#include "combat/ExplosionTest.h"

#include "engine/assets/Instantiate.h"
#include "engine/base/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

CO_REGISTER(ExplosionTest, Behaviour) {}

void ExplosionTest::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("explosion", explosion);
}

void ExplosionTest::Update() {
  if (!explosion || !Input::GetKeyDown(KeyCode::P)) return;
  if (GameObject* copy = Instantiate(explosion.get(), Vector3(0, -18.5f, 0), transform()->rotation()))
    Object::Destroy(copy, 4.0f);
}
