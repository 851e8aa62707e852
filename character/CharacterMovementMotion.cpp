// CharacterMovement: ground probes, the floor index, jumps and whole-body motion.
#include <algorithm>
#include <cmath>

#include "building/EnemyAI.h"
#include "building/Floors.h"
#include "character/AddForceForTime.h"
#include "character/AddTorqueForTime.h"
#include "character/CharacterInput.h"
#include "character/CharacterMovement.h"
#include "character/LayerMasks.h"
#include "character/LockTorsoHeight.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Damage.h"
#include "combat/Health.h"
#include "engine/base/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "sound/EffectSoundBankExtenstions.h"

namespace {
constexpr int32_t kDefault = LayerMasks::Default;
constexpr int32_t kGround = LayerMasks::Ground;
constexpr int32_t kEnemy = LayerMasks::Enemy;
constexpr int32_t kLadder = LayerMasks::Ladder;
constexpr int32_t kOneWayPlatform = LayerMasks::OneWayPlatform;

// Left and right held together cancel out to zero, which callers treat as no direction held.
Vector3 HeldDirection(const CharacterInput* input) {
  Vector3 d = Vector3::zero;
  if (input && input->left) d += Vector3(-1, 0, 0);
  if (input && input->right) d += Vector3(1, 0, 0);
  return d;
}
}  // namespace

// The mask depends on the keys held at this moment, so IsInAir and GetHeightOffGround can change
// their answer over a one-way platform without the body moving.
int32_t CharacterMovement::GroundMask() const {
  const CharacterInput* input = _input.get();
  // One-way platforms count as ground only while no vertical input or jump is held; heroes stand on enemies.
  const bool vertical = input && (input->down || input->jump || input->up);
  const int32_t base = IsHero() ? kGround | kEnemy : kGround;
  return vertical ? base : base | kOneWayPlatform;
}

// True when nothing is found within reach below the torso, and also when there is no torso.
bool CharacterMovement::IsInAir(float torsoHeightFromGround, float xOffset) const {
  Rigidbody* torso = _rigidbody.get();
  if (!torso) return true;
  RaycastHit hit;
  const Vector3 from = torso->worldCenterOfMass() + Vector3(xOffset, 0.2f, 0);
  // The cast starts 0.2 above the centre and the length adds it back. With 0.9 asked and no extra
  // height, the sphere's centre stops 0.9 below the torso and its lower edge reaches 1.1.
  return !Physics::SphereCast(from, 0.2f, Vector3::down, hit, _extraHeight + torsoHeightFromGround + 0.2f,
                              GroundMask());
}

// Ignores the keys, unlike IsInAir: one-way platforms count and enemies do not, even for heroes.
// TryJump needs this, because holding jump takes platforms out of GroundMask.
bool CharacterMovement::IsTouchingGround() const {
  Rigidbody* torso = _rigidbody.get();
  if (!torso) return false;
  RaycastHit hit;
  const Vector3 from = torso->worldCenterOfMass();
  const float length = _extraHeight + 0.7f;
  // The thin cast finds ground straight below the torso; the wide one also finds an edge the body
  // is standing on to one side.
  return Physics::SphereCast(from, 0.01f, Vector3::down, hit, length, kGround | kOneWayPlatform) ||
         Physics::SphereCast(from, 0.5f, Vector3::down, hit, length, kGround | kOneWayPlatform);
}

// Returns how far a wide sphere falls before it touches, not the torso's true height. With the
// centre 1.0 above flat ground it starts at 1.2 and, having a radius of 0.6, reports 0.6. No hit
// within 100, or no torso, gives 10000.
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

// More than a query: a hit is stored in _currentLadderCollider. A miss leaves the old collider
// there, so read it only after a true result.
bool CharacterMovement::IsOverLadder(float yOffset) {
  Rigidbody* torso = _rigidbody.get();
  if (!torso) return false;
  std::vector<Collider*> found =
      Physics::OverlapSphere(torso->worldCenterOfMass() + Vector3(0, yOffset, 0), 0.2f, kLadder);
  if (found.empty()) return false;
  _currentLadderCollider = Ref<Collider>(found.front());
  return true;
}

// Without a torso both this and NoLadderAbove answer true, as if the ladder had ended.
bool CharacterMovement::NoLadderBelow() const {
  Rigidbody* torso = _rigidbody.get();
  return !torso || !Physics::CheckSphere(torso->worldCenterOfMass() - Vector3(0, 1.2f, 0), 0.2f, kLadder);
}

bool CharacterMovement::NoLadderAbove() const {
  Rigidbody* torso = _rigidbody.get();
  return !torso || !Physics::CheckSphere(torso->worldCenterOfMass() + Vector3(0, 1.3f, 0), 0.2f, kLadder);
}

// Sweeps a small sphere down from each fist, so a hand a little above the ground counts.
// AreHandsTouchingGround tests a larger sphere around the fist and does not sweep.
bool CharacterMovement::HasHandNearGround() const {
  RaycastHit hit;
  for (const Ref<Transform>& fist : {_leftFistEnd, _rightFistEnd})
    if (fist && Physics::SphereCast(fist->position(), 0.14f, Vector3::down, hit, 0.2f, kGround)) return true;
  return false;
}

bool CharacterMovement::AreHandsTouchingGround() const {
  for (const Ref<Transform>& fist : {_leftFistEnd, _rightFistEnd})
    if (fist && Physics::CheckSphere(fist->position(), 0.3f, kGround)) return true;
  return false;
}

bool CharacterMovement::HasUpwardVelocity(float amount) const {
  Rigidbody* torso = _rigidbody.get();
  return torso && torso->velocity().y >= amount;
}

void CharacterMovement::CalculateFloor() {
  // Below ground the index goes negative, so it is floored, not truncated.
  Rigidbody* torso = _rigidbody.get();
  // Falls back to the fighter's own transform while there is no torso, so the index still gets a
  // value.
  const float y = torso ? torso->worldCenterOfMass().y : transform()->position().y;
  _floor = Floors::OfHeight(y);
}

// A jump needs ground or, for heroes, something to push off or climb over. On success it sets the
// take-off speed, plays the matching state and clears leftover kick forces.
void CharacterMovement::TryJump() {
  Rigidbody* torso = _rigidbody.get();
  if (!torso) return;
  const bool grounded = IsTouchingGround();
  bool grapple = false;
  bool extra = false;
  if (IsHero()) {
    // The helpers run in turn until one succeeds. Each resets the grapple flag first, so the flag
    // belongs to the last one tried.
    extra = TryJumpOffEnemies(grounded, grapple) || TryJumpOffOtherPlayer(grounded, grapple);
    if (!extra) extra = TryJumpOverObject(grapple);
  }
  if (!grounded && !extra) return;
  _lastJumpTime = Time::time();
  Vector3 v = torso->velocity();
  // Falling speed is dropped and a quarter of any rising speed is kept. With a jump speed of 8,
  // falling at 6 takes off at 8 and rising at 4 takes off at 9.
  if (v.y < 0.0f) v.y = 0.0f;
  v.y = _jumpSpeed + 0.25f * v.y;
  torso->SetVelocity(v);
  EffectSoundBankExtenstions::Play(_jumpSound.get(), torso->worldCenterOfMass());
  PlayMovementState(grapple && climbLedgeState ? climbLedgeState.get() : jumpUpState.get(), true);
  // A kick in progress must not fight the take-off.
  for (const Ref<Rigidbody>& leg : {_leftLeg, _rightLeg}) {
    if (!leg) continue;
    if (auto* push = leg->GetComponent<AddForceForTime>()) Object::Destroy(push);
    if (auto* turn = leg->GetComponent<AddTorqueForTime>()) Object::Destroy(turn);
  }
}

// Offers two kinds of help: in the air, feet landing on enemies give a plain jump; otherwise an
// enemy in the held direction that is low enough gives a climb over it.
bool CharacterMovement::TryJumpOffEnemies(bool isTouchingGround, bool& grappleOverEnemy) {
  grappleOverEnemy = false;
  Rigidbody* torso = _rigidbody.get();
  if (!torso) return false;
  if (!isTouchingGround && _leftFootEnd && _rightFootEnd) {
    // Midpoint between the feet, moved to z 0.
    Vector3 p = (_leftFootEnd->position() + _rightFootEnd->position()) * 0.5f;
    p.z = 0;
    bool stomped = false;
    std::vector<CharacterMovement*> met;
    for (Collider* c : Physics::OverlapSphere(p, 0.5f, kEnemy)) {
      CharacterMovement* other = c->GetComponentInParent<CharacterMovement>();
      if (!other) continue;
      Rigidbody* body = c->GetComponentInParent<Rigidbody>();
      // One fighter has several colliders in the sphere; the list makes sure each is hit once per
      // jump.
      if (std::find(met.begin(), met.end(), other) == met.end()) {
        met.push_back(other);
        if (Health* h = other->GetHealth()) {
          Damage stomp(_unit.get(), 0.0f, DamageType::Force, body, p,
                       Vector3::right * static_cast<float>(_facingDirection) - Vector3::up * 3.0f, _leftLeg.get(), 2.0f,
                       nullptr);
          h->TakeDamage(stomp);
        }
      }
      // Outside the once-per-fighter check on purpose: the head may turn up after another of the
      // same body's colliders has been met. A fighter already lying over is not confused.
      if (body && body == other->Head() && other->Torso() && other->Torso()->transform()->up().y > 0.2f)
        other->BecomeConfusedUpward();
      stomped = true;
    }
    if (stomped) return true;
  }
  const Vector3 d = HeldDirection(_input.get());
  if (d == Vector3::zero) return false;
  RaycastHit low, high;
  const Vector3 centre = torso->worldCenterOfMass();
  if (!Physics::SphereCast(centre + Vector3(0, 0.6f, 0), 0.3f, d, low, 1.5f, kEnemy)) return false;
  // An enemy too tall to climb over blocks the upper cast.
  if (Physics::SphereCast(centre + Vector3(0, 1.4f, 0), 0.3f, d, high, 1.4f, kEnemy)) return false;
  // The hit must belong to a fighter; other things on the enemy layer cannot be climbed.
  if (!low.collider || !low.collider->GetComponentInParent<CharacterMovement>()) return false;
  grappleOverEnemy = true;
  return true;
}

// Lets one hero jump off or climb over the other. It fails when there is no second hero or the two
// are 1.5 or more apart sideways.
bool CharacterMovement::TryJumpOffOtherPlayer(bool isTouchingGround, bool& grappleOverHero) {
  grappleOverHero = false;
  UnitManager* units = UnitManager::Instance();
  Unit* other = units ? units->GetOtherHero(_playerNumber) : nullptr;
  CharacterMovement* o = other ? other->Movement() : nullptr;
  if (!o || o == this) return false;
  const Vector3 own = Position();
  const float dx = other->Position().x - own.x;
  const float dy = other->Position().y - own.y;
  // Distance from the jumper to the other's head. With no head the huge value makes the closeness
  // tests below fail.
  const float h = o->Head() ? (o->Head()->worldCenterOfMass() - own).magnitude() : 1e9f;
  if (std::fabs(dx) >= 1.5f) return false;
  const int side = dx >= 0.0f ? 1 : -1;
  const CharacterInput* input = _input.get();
  if (isTouchingGround) {
    // On the ground and about level, a hero who faces the other and holds a direction climbs over
    // them, with no kick.
    if (std::fabs(dy) < 0.5f && side == _facingDirection && input && (input->left || input->right)) {
      grappleOverHero = true;
      return true;
    }
    if (!(dy <= -0.1f && h < 0.55f)) return false;
  } else {
    // In the air the other must be at least 0.3 lower, and either almost directly below or on the
    // facing side. With dx 0.8 and dy -0.4, facing right passes. Close to the head, 0.1 lower is
    // enough.
    const bool over = dy <= -0.3f && (std::fabs(dx) < 0.5f || side == _facingDirection);
    if (!over && !(dy <= -0.1f && h < 0.55f)) return false;
  }
  // The kick lands only on a player who is fairly upright; the jump is granted either way.
  if (o->Torso() && o->Torso()->transform()->up().y > 0.4f && o->GetHealth()) {
    // The jumper kicks off the other player, who is pushed down.
    Damage kick(_unit.get(), 0.0f, DamageType::Force, o->Head(),
                own + Vector3::right * (0.5f * static_cast<float>(_facingDirection)),
                Vector3::right * static_cast<float>(_facingDirection) - Vector3::up * 3.0f, _leftLeg.get(), 2.0f,
                nullptr);
    o->GetHealth()->TakeDamage(kick);
  }
  return true;
}

bool CharacterMovement::TryJumpOverObject(bool& grappleOverObject) {
  grappleOverObject = false;
  Rigidbody* torso = _rigidbody.get();
  const Vector3 d = HeldDirection(_input.get());
  if (!torso || d == Vector3::zero) return false;
  const Vector3 centre = torso->worldCenterOfMass();
  // An obstacle at chest height with nothing above it.
  if (!Physics::Raycast(centre, d, 1.0f, kDefault | kGround)) return false;
  // The upper ray is longer than the lower one, so a wall set a little behind the obstacle still
  // blocks the climb.
  if (Physics::Raycast(centre + Vector3(0, 1.1f, 0), d, 1.7f, kDefault | kGround)) return false;
  grappleOverObject = true;
  return true;
}

namespace {
Routine AddTorqueRoutine(CharacterMovement* owner, float torque, int axis, float duration) {
  // Axis 1 turns about right and 4 about forward; any other value turns about up.
  const Vector3 unit = axis == 1 ? Vector3::right : axis == 4 ? Vector3::forward : Vector3::up;
  while (duration > 0.0f) {
    const float dt = Time::deltaTime();
    // While time stands still neither the duration nor the torque advances, so a pause does not
    // use up the effect.
    if (dt > 0.0f) {
      duration -= dt;
      for (const Ref<Rigidbody>& rb : owner->AllRigidbodies())
        if (rb) rb->AddTorque(unit * (torque * dt), ForceMode::Impulse);
    }
    // Outside the check above, so a frame of zero length still yields and does not loop forever.
    co_yield WaitForEndOfFrame{};
  }
}
}  // namespace

void CharacterMovement::AddTorque(float torque, int axis, float duration) {
  // Started with this fighter as owner, since the routine holds a bare pointer to it.
  if (duration > 0.0f) Routines::Start(AddTorqueRoutine(this, torque, axis, duration), this);
}

void CharacterMovement::AddVelocityToAllBodies(Vector3 velocity) {
  for (auto& rb : _allRigidbodies)
    if (rb) rb->SetVelocity(rb->velocity() + velocity);
}

// Each call removes the fraction deltaTime of speed and spin: 0.02 leaves 98 percent. Values must
// stay below 1, since 1 stops the body and more would reverse it.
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

// Clears x alone; falling, depth movement and spin carry on.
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
  // An air swimmer whose gravity returns needs a way out of that state. Close to the ground it
  // simply ends, higher up the fighter tumbles. Gravity is already on for each body by then.
  if (gravityOn && IsAirSwimming()) {
    Debug::LogDebug("fall from air ");
    if (!IsInAir(1.5f, 0.0f)) {
      ExitState();
    } else {
      Debug::LogDebug("fall from air... is stunned ");
      TumbleOutOfAir();
    }
  }
}

void CharacterMovement::ReleaseTorsoHeightLock() {
  if (LockTorsoHeight* lock = _lockTorsoHeight.get()) lock->Release();
}

// Call while passing over an enemy. It acts only for a running or jumping fighter and relies on a
// current _floor.
void CharacterMovement::ConfuseEnemyJumpedOver() {
  if (!IsRunning() && !IsJumping()) return;
  const Rigidbody* torso = _rigidbody.get();
  const UnitManager* units = UnitManager::Instance();
  if (!torso || !units) return;
  const Vector3 centre = torso->worldCenterOfMass();
  // The centre must be above the middle of the 4-unit storey; on floor 1 that is a height of 6.
  if (centre.y <= static_cast<float>(_floor) * 4.0f + 2.0f) return;
  Unit* enemy = units->GetNearbyEnemy(_unit.get(), 0.4f, false);
  CharacterMovement* other = enemy ? enemy->Movement() : nullptr;
  if (!other || !enemy->IsAlive() || !other->Torso()) return;
  // The enemy must be clearly lower and still fairly upright, so someone alongside or lying down
  // is not confused.
  if (enemy->Position().y < centre.y - 0.5f && other->Torso()->transform()->up().y > 0.3f)
    other->BecomeConfusedUpward();
}
