/*
 * Flies a boss back into the fight. TeleportToHelicopter places the helicopter above the top edge,
 * hangs the disabled character under the railing and starts a routine. That routine joins the
 * right hand to the railing, holds it for a while, lets go and turns the descent into a climb.
 * Update does the flying, steered only by the two direction flags and the target height that these
 * steps share.
 */
#include "building/BossHelicopter.h"

#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "presentation/CameraManager.h"
#include "presentation/TimeManager.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(BossHelicopter, SingletonBehaviour<BossHelicopter>) {}

namespace {
constexpr float kFlySpeed = 2.0f;
constexpr float kHoldTime = 1.5f;
// Under the visible top edge, where the carried boss hangs in view.
constexpr float kBelowTopEdge = 2.6f;

// Lands exactly on `to` once it is within reach, so a large step can't overshoot. The zero-length
// test guards the division below.
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDistance) {
  const Vector3 d = to - from;
  const float length = d.magnitude();
  if (length <= maxDistance || length == 0.0f) return to;
  return from + d / length * maxDistance;
}
}  // namespace

void BossHelicopter::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_railing", _railing);
  v.Field("_clingToState", _clingToState);
  v.Field("_railingGripLeft", _railingGripLeft);
  v.Field("_railingGripRight", _railingGripRight);
  v.Field("_leftArmJoint", _leftArmJoint);
  v.Field("_rightArmJoint", _rightArmJoint);
  v.Field("_helicopterHolder", _helicopterHolder);
}

void BossHelicopter::Awake() {
  SingletonBehaviour<BossHelicopter>::Awake();
  if (GameObject* holder = _helicopterHolder.get()) holder->SetActive(false);
  _targetHeight = transform()->position().y;
  transform()->SetPosition(Vector3(0.0f, _targetHeight + 5.0f, 0.0f));
}

void BossHelicopter::Update() {
  const Vector3 p = transform()->position();
  const float step = kFlySpeed * Time::deltaTime();
  // The climb aims at a height far out of reach, so it goes on until the flag is cleared.
  if (_descending) transform()->SetPosition(MoveTowards(p, Vector3(p.x, _targetHeight, p.z), step));
  else if (_asscending) transform()->SetPosition(MoveTowards(p, Vector3(p.x, 1000000.0f, p.z), step));
}

void BossHelicopter::TeleportToHelicopter(CharacterMovement* character) {
  if (!character) return;
  if (GameObject* holder = _helicopterHolder.get()) holder->SetActive(true);
  auto* camera = CameraManager::Instance();
  const float top = camera ? camera->MaxY() : transform()->position().y;
  // With the top edge at 20 the helicopter starts at 21 and aims for 17.4, a descent of 3.6 units
  // that takes 1.8 seconds at kFlySpeed.
  _targetHeight = top - kBelowTopEdge;
  auto* units = UnitManager::Instance();
  const Unit* hero = units ? units->GetHero() : nullptr;
  // Comes in on the side away from the hero: -6 for a hero right of centre, otherwise 6, also when
  // there is no hero.
  const float x = hero && hero->Position().x > 0.0f ? -6.0f : 6.0f;
  transform()->SetPosition(Vector3(x, top + 1.0f, transform()->position().z));
  _descending = true;
  _asscending = false;
  // The character stays disabled for the ride; the routine enables it again after the release.
  character->SetEnabled(false);
  if (CharacterPhysics* physics = character->GetCharacterPhysics()) {
    Transform* railing = _railing ? _railing.get() : transform();
    Vector3 at = railing->position();
    at.z = 0.0f;
    physics->TeleportToPosition(railing->rotation(), at + Vector3(0.0f, -0.4f, 0.0f), true);
  }
  if (CharacterMovementState* cling = _clingToState.get()) character->PlayMovementState(cling, true);
  // An earlier ride's routine must stop first, or its release would end this ride early. Its own
  // cleanup then never runs, so the joint it left is destroyed here.
  if (_dropOffRoutine) StopCoroutine(_dropOffRoutine);
  if (ConfigurableJoint* old = _rightArmJoint.get()) Object::Destroy(old);
  _dropOffRoutine = StartCoroutine(HelpCharacterDropOffHelicopter(Ref<CharacterMovement>(character)));
}

// Holds the character by Ref and tests it again after waiting, since it may be destroyed during
// the ride.
Routine BossHelicopter::HelpCharacterDropOffHelicopter(Ref<CharacterMovement> character) {
  co_yield WaitForFixedUpdate{};
  if (!character) co_return;
  character->StopMovement();
  _rightArmJoint = Ref<ConfigurableJoint>(CreateJoint(character->RightHand(), _railingGripRight.get()));
  float timer = kHoldTime;
  while (timer > 0.0f) {
    auto* time = TimeManager::Instance();
    const float scale = time ? time->fixTime1 : 1.0f;
    // The hold follows TimeManager's scale: at 0.5 the 1.5 seconds take 3 seconds of fixed time.
    // The slowing below uses the same scale.
    timer -= Time::fixedDeltaTime() * scale;
    if (character) character->SlowMovement(Time::fixedDeltaTime() * 5.0f * scale);
    co_yield WaitForFixedUpdate{};
  }
  // The joint goes before control returns, so the character isn't still tied to the railing when
  // it is enabled.
  if (ConfigurableJoint* joint = _rightArmJoint.get()) Object::Destroy(joint);
  _rightArmJoint = Ref<ConfigurableJoint>();
  if (character) {
    character->ExitState();
    character->SetEnabled(true);
  }
  co_yield WaitForSeconds{0.25f};
  _descending = false;
  _asscending = true;
  // Update keeps climbing during this wait, about 7 units at kFlySpeed, before the holder is
  // hidden.
  co_yield WaitForSeconds{3.5f};
  if (GameObject* holder = _helicopterHolder.get()) holder->SetActive(false);
}

// Puts the joint on the railing's object with the arm as the connected body. If either body is
// missing it returns null, and the ride goes on without a joint.
ConfigurableJoint* BossHelicopter::CreateJoint(Rigidbody* armBody, Rigidbody* railingBody) {
  if (!armBody || !railingBody) return nullptr;
  auto* joint = railingBody->gameObject()->AddComponent<ConfigurableJoint>();
  // Turned off so that the connected anchor set below isn't replaced by a computed one.
  joint->SetAutoConfigureConnectedAnchor(false);
  joint->SetConnectedBody(armBody);
  joint->SetConnectedAnchor(Vector3(0.0f, 0.3f, 0.0f));
  joint->SetAnchor(Vector3::zero);
  // Limited motion lets the hand stray up to the 1.4 limit set below, while the drives spring it
  // back toward the anchor.
  joint->xMotion = joint->yMotion = joint->zMotion = ConfigurableJointMotion::Limited;
  JointDrive drive;
  drive.positionSpring = 1200.0f;
  drive.positionDamper = 7.0f;
  drive.maximumForce = 1200.0f;
  joint->xDrive = joint->yDrive = joint->zDrive = drive;
  joint->linearLimit.limit = 1.4f;
  return joint;
}
