#include "character/SaveCharacterFromDematerialization.h"

#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "character/LayerMasks.h"
#include "core/strings/TextForm.h"
#include "engine/base/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

CO_REGISTER(SaveCharacterFromDematerialization, Behaviour) {}

namespace {
constexpr int kStepsBeforeSave = 3;
constexpr float kDragTime = 0.4f;
constexpr float kQuickSave = 0.7f;
constexpr float kStorey = 4.0f;

bool CastHitsGround(Vector3 from, Vector3 direction, int32_t mask) {
  RaycastHit hit;
  return Physics::SphereCast(from, 0.1f, direction, hit, 0.5f, mask);
}
}  // namespace

void SaveCharacterFromDematerialization::Awake() {
  _character = GetComponent<CharacterMovement>();
  _turnedOffColliders.reserve(64);
  _found.reserve(64);
}

void SaveCharacterFromDematerialization::FixedUpdate() {
  CharacterMovement* c = _character.get();
  if (!c) return;
  // A frozen body (asleep off screen, or playing dead) can neither sink nor be dragged: its bodies
  // are kinematic. Waiting costs nothing, which matters for a floor full of sleeping enemies.
  if (const CharacterPhysics* body = c->GetCharacterPhysics(); body && body->IsFrozen()) return;
  if (_draggingTime <= 0) Watch(*c);
  if (_draggingTime > 0) Drag(*c);
}

// The tests run cheapest first: the storey height and the floor indices are arithmetic, the
// ground checks are physics queries and run only where their answer can change something.
void SaveCharacterFromDematerialization::Watch(CharacterMovement& c) {
  const bool watching = _brokenCharacterFrames == 0 && _turnedOffColliders.empty();
  if (c.IsClimbingLadder() || c.IsGuaranteeingLadderClimb()) {
    if (!watching) SwitchCollidersOn();
    return;
  }
  Vector3 p = c.Position();
  p.z = 0;
  // The height within its storey.
  const float h = Mathf::Repeat(p.y, kStorey);
  const bool upper = h > 2.4f, lower = h < 1.6f;
  // In the middle of a storey a stuck body is left alone, and a free one has nothing to undo.
  if (watching && !upper && !lower) return;
  const bool different = c.SomeBodyPartsAreOnDifferentFloors();
  const bool inside = c.SomeBodyPartsAreInsideFloor();
  if (!inside && !different) {
    if (!watching) SwitchCollidersOn();
    return;
  }
  if (!upper && !lower) return;
  const int32_t ground = LayerMasks::Ground;
  const bool inGround = Physics::CheckSphere(p, 0.1f, ground);
  if (upper) {
    const bool blocked = inGround || CastHitsGround(p - Vector3(0, 0.3f, 0), Vector3::up, ground);
    if (!inside && !blocked) return;
    if (_brokenCharacterFrames < kStepsBeforeSave) {
      _brokenCharacterFrames++;
      return;
    }
    if (!FetchColliders(c)) return;
    Debug::Log(
        TextForm::Concat({"Downward Turn off colliders ", TextForm::Of(_recentSaveCount), " ", TextForm::Of(h),
                          " different floors ", TextForm::Of(different), " inside floor ", TextForm::Of(inside),
                          " in ground ", TextForm::Of(inGround), " ray cast ground  ",
                          TextForm::Of(CastHitsGround(p + Vector3(0, 0.3f, 0), Vector3::down, Physics::AllLayers))}),
        this);
    StartSave(-1);
    return;
  }
  const bool blocked = inGround || CastHitsGround(p + Vector3(0, 0.3f, 0), Vector3::down, ground);
  if (!inside && !blocked) return;
  if (_brokenCharacterFrames < kStepsBeforeSave) {
    _brokenCharacterFrames++;
    return;
  }
  if (FetchColliders(c)) StartSave(1);
}

bool SaveCharacterFromDematerialization::FetchColliders(const CharacterMovement& c) {
  _found.clear();
  c.FindBodyPartsInsideGroundOrOnOtherFloor(_found);
  if (_found.empty()) return false;
  _turnedOffColliders.clear();
  for (Collider* collider : _found) _turnedOffColliders.emplace_back(collider);
  return true;
}

void SaveCharacterFromDematerialization::StartSave(int firstDirection) {
  for (const Ref<Collider>& collider : _turnedOffColliders)
    if (collider) collider->SetEnabled(false);
  const float now = Time::time();
  _recentSaveCount = now - _lastSaveTime < kQuickSave ? _recentSaveCount + 1 : 1;
  _draggingTime = kDragTime;
  // Five attempts one way, then five the other.
  _draggingDirection = _recentSaveCount % 10 < 5 ? firstDirection : -firstDirection;
  _lastSaveTime = now;
}

void SaveCharacterFromDematerialization::Drag(CharacterMovement& c) {
  const float dt = Time::deltaTime();
  _draggingTime -= dt;
  if (Rigidbody* torso = c.Torso()) {
    Vector3 v = torso->velocity();
    v.y = Mathf::Lerp(v.y, 8.0f * static_cast<float>(_draggingDirection), dt * 20.0f);
    torso->SetVelocity(v);
  }
  if (_draggingTime <= 0 || (!c.SomeBodyPartsAreOnDifferentFloors() && !c.SomeBodyPartsAreInsideFloor()))
    SwitchCollidersOn();
}

void SaveCharacterFromDematerialization::SwitchCollidersOn() {
  for (const Ref<Collider>& collider : _turnedOffColliders)
    if (collider) collider->SetEnabled(true);
  _turnedOffColliders.clear();
  _brokenCharacterFrames = 0;
  _draggingTime = 0;
}
