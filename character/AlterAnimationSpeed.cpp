/*
 * Looks up the animator on its own object once at start and writes the configured speed to it then
 * and again every frame; without an animator both hooks do nothing.
 */
#include "character/AlterAnimationSpeed.h"

#include "engine/anim/Animator.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObjectQueries.h"

CO_REGISTER(AlterAnimationSpeed, Behaviour) {}

void AlterAnimationSpeed::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_newAnimationSpeed", _newAnimationSpeed);
}

void AlterAnimationSpeed::Start() {
  _animator = GetComponent<Animator>();
  if (Animator* a = _animator.get()) a->SetSpeed(_newAnimationSpeed);
}

void AlterAnimationSpeed::Update() {
  if (Animator* a = _animator.get()) a->SetSpeed(_newAnimationSpeed);
}
