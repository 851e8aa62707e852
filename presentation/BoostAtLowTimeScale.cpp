/*
 * Each physics step decides whether this body part is boosted and adds extra movement on top of
 * what the physics does. The flag _isSlowMo remembers the last decision, so animator speed and
 * solver iterations are written only when the boost starts or ends, while the extra movement is
 * added on every boosted step. The static switch is shared by all instances, and while it is off
 * FixedUpdate does nothing.
 */
#include "presentation/BoostAtLowTimeScale.h"

#include "character/CharacterMovement.h"
#include "engine/anim/Animator.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "presentation/TimeManager.h"

CO_REGISTER(BoostAtLowTimeScale, Behaviour) {}
CO_RESET_STATICS(BoostAtLowTimeScale) { isActive = true; }

void BoostAtLowTimeScale::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("extraSolverSteps", extraSolverSteps);
  v.Field("_boostVerticalM", _boostVerticalM);
  v.Field("_animator", _animator);
}

int BoostAtLowTimeScale::BaseIterations() const { return Physics::defaultSolverIterations() + extraSolverSteps; }

void BoostAtLowTimeScale::SetAnimatorSpeed(float speed) const {
  if (Animator* a = _animator.get()) a->SetSpeed(speed);
}

void BoostAtLowTimeScale::Awake() {
  _rigidbody = Ref<Rigidbody>(GetComponent<Rigidbody>());
  _character = Ref<CharacterMovement>(GetComponentInParent<CharacterMovement>());
  if (extraSolverSteps > 0 && _rigidbody) _rigidbody->SetSolverIterations(BaseIterations());
}

void BoostAtLowTimeScale::Update() {
  if (Input::GetKeyDown(KeyCode::F7)) {
    isActive = false;
    Debug::Log("Turn off slow mo boost");
  }
  if (Input::GetKeyDown(KeyCode::F8)) {
    isActive = true;
    Debug::Log("Turn on slow mo boost");
  }
}

void BoostAtLowTimeScale::FixedUpdate() {
  if (!isActive) return;
  Rigidbody* body = _rigidbody.get();
  const CharacterMovement* character = _character.get();
  const TimeManager* time = TimeManager::Instance();
  // A part with no CharacterMovement above it counts as neither stunned nor dodging, so slow
  // motion alone boosts it.
  const bool boost = time && time->IsSlowMo() && !(character && (character->IsStunned() || character->IsDodging()));
  if (boost) {
    if (!_isSlowMo) {
      SetAnimatorSpeed(1.2f);
      if (body) body->SetSolverIterations(BaseIterations() + 7);
      _isSlowMo = true;
    }
    // The animator has already been sped up by now, so a part without a rigidbody still gets that
    // half of the boost.
    if (!body) return;
    const float step = Time::fixedDeltaTime();
    const Vector3 v = body->velocity();
    Transform* t = transform();
    // Adds 70% of a step's travel: at v.x = 10 and a step of 0.02, that is 0.14 more.
    // _boostVerticalM scales the vertical share alone.
    t->SetPosition(body->position() + Vector3(v.x, v.y * _boostVerticalM, v.z) * (step * 0.7f));
    // The original turned by the angular velocity read as degrees; kept, it is a gentle nudge.
    t->Rotate(body->angularVelocity() * (step * 3.0f));
  } else if (_isSlowMo) {
    SetAnimatorSpeed(1.0f);
    if (body) body->SetSolverIterations(BaseIterations());
    _isSlowMo = false;
  }
}
