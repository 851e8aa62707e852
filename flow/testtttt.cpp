/*
 * Puts the assigned Transform at the origin on Start; Update then latches the down and up events
 * of D in check and moves obj only while both are set.
 */
#include "flow/testtttt.h"

#include "engine/base/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Transform.h"

CO_REGISTER(testtttt, Behaviour) {}

void testtttt::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("obj", obj);
}

void testtttt::Start() {
  if (obj) obj->SetPosition(Vector3::zero);
}

void testtttt::Update() {
  if (Input::GetKeyDown(KeyCode::D)) check = true;
  if (Input::GetKeyUp(KeyCode::D)) check = false;
  if (check && obj) obj->SetPosition(obj->position() + obj->right() * 0.05f);
}
