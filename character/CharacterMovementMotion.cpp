// CharacterMovement: ground probes, the floor index, jumps and whole-body motion.
#include "sound/EffectSoundBankExtenstions.h"
#include "character/AddForceForTime.h"
#include "character/AddTorqueForTime.h"
#include "character/CharacterInput.h"
#include "character/CharacterMovement.h"
#include "character/LockTorsoHeight.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace {
constexpr int32_t kGround = 0x100;
constexpr int32_t kEnemy = 0x400;
constexpr int32_t kOneWayPlatform = 0x8000;
}  // namespace

int32_t CharacterMovement::GroundMask() const {
  const CharacterInput* input = _input.get();
  // One-way platforms count as ground only while no vertical input or jump is held; heroes stand on enemies.
  const bool vertical = input && (input->down || input->jump || input->up);
  const int32_t base = IsHero() ? kGround | kEnemy : kGround;
  return vertical ? base : base | kOneWayPlatform;
}

bool CharacterMovement::IsInAir(float torsoHeightFromGround, float xOffset) const {
  Rigidbody* torso = _rigidbody.get();
  if (!torso) return true;
  RaycastHit hit;
  const Vector3 from = torso->worldCenterOfMass() + Vector3(xOffset, 0.2f, 0);
  return !Physics::SphereCast(from, 0.2f, Vector3::down, hit, _extraHeight + torsoHeightFromGround + 0.2f, GroundMask());
}

bool CharacterMovement::IsTouchingGround() const {
  Rigidbody* torso = _rigidbody.get();
  if (!torso) return false;
  RaycastHit hit;
  const Vector3 from = torso->worldCenterOfMass();
  const float length = _extraHeight + 0.7f;
  return Physics::SphereCast(from, 0.01f, Vector3::down, hit, length, kGround | kOneWayPlatform) ||
         Physics::SphereCast(from, 0.5f, Vector3::down, hit, length, kGround | kOneWayPlatform);
}

float CharacterMovement::GetHeightOffGround(float xOffset) const {
  Rigidbody* torso = _rigidbody.get();
  if (!torso) return 10000.0f;
  Vector3 from = torso->worldCenterOfMass();
  from.z = 0;
  RaycastHit hit;
  if (!Physics::SphereCast(from + Vector3(xOffset, 0.2f, 0), 0.6f, Vector3::down, hit, 100.0f, GroundMask()))
    return 10000.0f;
  return hit.distance;
}

bool CharacterMovement::IsNearWall(Vector3 direction, float verticalOffset, float distance) const {
  Rigidbody* torso = _rigidbody.get();
  if (!torso) return false;
  RaycastHit hit;
  return Physics::SphereCast(torso->worldCenterOfMass() + Vector3(0, verticalOffset, 0), 0.2f, direction, hit, distance,
                             kGround);
}

bool CharacterMovement::HasUpwardVelocity(float amount) const {
  Rigidbody* torso = _rigidbody.get();
  return torso && torso->velocity().y >= amount;
}

void CharacterMovement::CalculateFloor() {
  // Floors are 4 m tall; below ground the index goes negative, so it is floored, not truncated.
  if (Rigidbody* torso = _rigidbody.get()) _floor = Mathf::FloorToInt(torso->worldCenterOfMass().y * 0.25f);
}

void CharacterMovement::TryJump() {
  Rigidbody* torso = _rigidbody.get();
  if (!torso) return;
  const bool grounded = IsTouchingGround();
  // A hero's extra take-offs (stomping an enemy, climbing over an enemy, the other player or an
  // obstacle) join here with the units and the ledge state.
  if (!grounded) return;
  _lastJumpTime = Time::time();
  Vector3 v = torso->velocity();
  if (v.y < 0.0f) v.y = 0.0f;
  v.y = _jumpSpeed + 0.25f * v.y;
  torso->SetVelocity(v);
  EffectSoundBankExtenstions::Play(_jumpSound.get(), torso->worldCenterOfMass());
  PlayMovementState(jumpUpState.get(), true);
  // A kick in progress must not fight the take-off.
  for (const Ref<Rigidbody>& leg : {_leftLeg, _rightLeg}) {
    if (!leg) continue;
    if (auto* push = leg->GetComponent<AddForceForTime>()) Object::Destroy(push);
    if (auto* turn = leg->GetComponent<AddTorqueForTime>()) Object::Destroy(turn);
  }
}

void CharacterMovement::AddVelocityToAllBodies(Vector3 velocity) {
  for (auto& rb : _allRigidbodies)
    if (rb) rb->SetVelocity(rb->velocity() + velocity);
}

void CharacterMovement::SlowMovement(float deltaTime) {
  for (auto& rb : _allRigidbodies) {
    if (!rb) continue;
    rb->SetVelocity(rb->velocity() * (1.0f - deltaTime));
    rb->SetAngularVelocity(rb->angularVelocity() * (1.0f - deltaTime));
  }
}

void CharacterMovement::StopMovement() {
  for (auto& rb : _allRigidbodies) {
    if (!rb) continue;
    rb->SetVelocity(Vector3::zero);
    rb->SetAngularVelocity(Vector3::zero);
  }
}

void CharacterMovement::StopHorizontalMovement() {
  for (auto& rb : _allRigidbodies) {
    if (!rb) continue;
    Vector3 v = rb->velocity();
    rb->SetVelocity(Vector3(0, v.y, v.z));
  }
}

void CharacterMovement::ApplyGravityToAllBodies(bool gravityOn) {
  for (auto& rb : _allRigidbodies)
    if (rb) rb->SetUseGravity(gravityOn);
  // Falling out of the air swim joins with the air-swimming state and the tumble.
}

void CharacterMovement::ReleaseTorsoHeightLock() {
  if (LockTorsoHeight* lock = _lockTorsoHeight.get()) lock->Release();
}
