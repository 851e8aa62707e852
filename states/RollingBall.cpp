/*
 * Turns a child object into a timed rolling ball. A roll request places it at the torso, takes its
 * speeds from the animation message and switches it on; the fixed step then moves and spins its
 * transform directly until the time runs out, and the release switches it off again.
 */
#include "states/RollingBall.h"

#include <vector>

#include "character/CharacterMovement.h"
#include "character/IgnoreColliderGroups.h"
#include "character/LayerMasks.h"
#include "combat/AnimationMessageData.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/GameObjectQueries.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(RollingBall, Behaviour) {}

void RollingBall::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_targetXSpeed", _targetXSpeed);
  v.Field("_targetAngularSpeed", _targetAngularSpeed);
}

void RollingBall::Awake() {
  _rigidbody = GetComponent<Rigidbody>();
  AttachToCharacter();
}

// The ball rolls free of the body part it was authored under.
void RollingBall::AttachToCharacter() {
  _movement = GetComponentInParent<CharacterMovement>(true);
  if (CharacterMovement* m = _movement.get()) transform()->SetParent(m->transform());
}

void RollingBall::BecomeBallForTime(AnimationMessageData* data) {
  if (!data) return;
  _isLocked = true;
  _lockedTime = data->time;
  // Looks for the owner again when no earlier lookup has found one.
  if (!_movement) AttachToCharacter();
  CharacterMovement* m = _movement.get();
  if (m) {
    // The ball rolls inside the body, so it must not push the character's own parts apart.
    std::vector<Collider*> own = gameObject()->GetComponentsInChildren<Collider>(true);
    // The ball is a child of the character, so its own colliders turn up in the search below and
    // must be kept out of this group.
    std::vector<Collider*> body;
    for (Collider* c : m->gameObject()->GetComponentsInChildren<Collider>(true))
      if (!c->transform()->IsChildOf(transform())) body.push_back(c);
    IgnoreColliderGroups::IgnoreColliders(own, body, true);
  }
  Rigidbody* torso = m ? m->Torso() : nullptr;
  const float facing = m ? static_cast<float>(m->FacingDirection()) : 1.0f;
  if (torso) {
    Vector3 forward = torso->transform()->forward();
    // Flattened so that the torso starts the roll with a speed of 1 and none of it in depth.
    forward.z = 0;
    torso->SetVelocity(forward.normalized());
    Vector3 at = torso->position();
    at.z = 0;
    at += 0.22f * torso->transform()->forward();
    // The torso came from m, so m is not null here. Close to the ground the ball starts 0.4
    // higher.
    if (m->GetHeightOffGround(0) < 1.0f) at.y += 0.4f;
    transform()->SetPosition(at);
  }
  // Facing left uses a downward up vector, which turns the ball half way round about z.
  transform()->SetRotation(Quaternion::LookRotation(Vector3::forward, facing > 0 ? Vector3::up : Vector3::down));
  gameObject()->SetActive(true);
  _targetAngularSpeed = data->speed;
  _targetXSpeed = data->forwardForce;
}

void RollingBall::FixedUpdate() {
  if (_lockedTime <= 0) return;
  const float dt = Time::fixedDeltaTime();
  _lockedTime -= dt;
  CharacterMovement* m = _movement.get();
  const float facing = m ? static_cast<float>(m->FacingDirection()) : 1.0f;
  Transform* t = transform();
  RaycastHit hit;
  // Looks 1.2 ahead in the facing direction with a 0.2 sphere. Only a hit without a rigidbody
  // holds the ball back; at speed 5 and a 0.02 s step a free ball moves 0.1.
  const bool blocked = Physics::SphereCast(t->position(), 0.2f, Vector3(facing, 0, 0), hit, 1.2f,
                                           LayerMasks::Ground | LayerMasks::Default);
  // Walls stop the ball; loose things are rolled into.
  if (!blocked || hit.rigidbody) t->SetPosition(t->position() + Vector3(facing * _targetXSpeed * dt, 0, 0));
  // The step that uses up the time still moves the ball but no longer spins it.
  if (_lockedTime <= 0) {
    Release();
    return;
  }
  Vector3 e = t->localEulerAngles();
  e.z += _targetAngularSpeed * facing * dt;
  t->SetLocalEulerAngles(e);
}

void RollingBall::Release() {
  // A second call does nothing. Called early, it ends the roll, since the zeroed time also stops
  // the fixed step.
  if (!_isLocked) return;
  _lockedTime = 0;
  _isLocked = false;
  gameObject()->SetActive(false);
}
