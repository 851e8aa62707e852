/*
 * Moves a character to a point chosen on entry, in stages timed from the start of the state.
 * EnterState fixes teleportPoint, near an enemy or at a free spot, and switches on the protection.
 * RunState can make the body hover, clears the landing place shortly before the jump, jumps, and
 * ends at teleportTime; two flags make the shove and the jump happen once each. ExitState takes
 * the dodge off again.
 */
#include "states/TeleportMovementState.h"

#include <cmath>
#include <limits>

#include "building/Floors.h"
#include "character/AssignCharacterLayers.h"
#include "character/CharacterColors.h"
#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "character/LayerMasks.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Health.h"
#include "combat/SendAnimationMessages.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "presentation/EffectsController.h"
#include "presentation/TimeManager.h"
#include "progression/PassiveManager.h"
#include "sound/EffectSoundBankExtenstions.h"
#include "states/ShoveEnemies.h"

CO_REGISTER(TeleportMovementState, CharacterMovementState) {}

namespace {

void ShakeOff(CharacterMovement& character) {
  if (SendAnimationMessages* s = character.SendAnim()) s->ShakeOffGrabbedEnemies(true);
}

// Falls back to the character's position when there is no torso, so callers get a usable point
// either way.
Vector3 CentreOfMass(CharacterMovement& character) {
  Rigidbody* torso = character.Torso();
  return torso ? torso->worldCenterOfMass() : character.Position();
}
}  // namespace

void TeleportMovementState::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("spawnObjectBehind", spawnObjectBehind);
  v.Field("teleportTime", teleportTime);
  v.Field("teleportDistance", teleportDistance);
  v.Field("slowAmount", slowAmount);
  v.Field("raiseFromGround", raiseFromGround);
  v.Field("teleportSound", teleportSound);
  v.Field("teleportParticles", teleportParticles);
  v.Field("teleportToEnemy", teleportToEnemy);
  v.Field("knockAwayEnemies", knockAwayEnemies);
}

Vector3 TeleportMovementState::FindFreeSpot(Vector3 com, float arrivalHeight, float distance, int facing) {
  const Vector3 level(com.x, arrivalHeight, com.z);
  const float f = static_cast<float>(facing);
  const auto ahead = [&](float k) { return level + Vector3(distance * k * f, 0, 0); };
  // Order is preference. With distance 4 facing right, the x offsets tried are 4, 4.33, 4.66,
  // 4.99, 3.28, 2.64, 2, 1.32 and 0. Only the end point is tested, not the way there.
  const Vector3 candidates[] = {ahead(1),
                                ahead(1) + Vector3(0.33f * f, 0, 0),
                                ahead(1) + Vector3(0.66f * f, 0, 0),
                                ahead(1) + Vector3(0.99f * f, 0, 0),
                                ahead(0.82f),
                                ahead(0.66f),
                                ahead(0.5f),
                                ahead(0.33f),
                                level};
  for (const Vector3& p : candidates)
    if (!Physics::CheckSphere(p, 0.5f, LayerMasks::Ground | LayerMasks::Default, QueryTriggerInteraction::Ignore))
      return p;
  // This keeps the height of com too, not arrivalHeight, so the body stays where it was.
  return com;
}

void TeleportMovementState::KnockAwayEnemies(CharacterMovement& character, Vector3 point, float range, float force) {
  std::vector<Health*> healths;
  FindEnemyHealthsNear(point, range, healths);
  for (Health* h : healths) {
    const float dx = TorsoCentreX(*h) - point.x;
    // Enemies near the centre get twice the sideways part: with range 1.2 the limit is 0.72, so
    // one at 0.5 gets 2 and one at 1.0 gets 1.
    const float m = std::fabs(dx) < 0.6f * range ? 2.0f : 1.0f;
    ShoveWithForce(character, *h, point, Vector3(m * Mathf::Sign(dx) * Mathf::Sign(force), 1, 0), force);
  }
}

void TeleportMovementState::LeaveSmellCloud(CharacterMovement& character) {
  if (auto* effects = EffectsController::Instance()) effects->MakeStinkLines(teleportPoint, Vector3::up, 20.0f, 0.6f);
  std::vector<Health*> healths;
  FindEnemyHealthsNear(teleportPoint, 1.6f, healths);
  for (Health* h : healths) {
    // The dead and those without a CharacterMovement are passed over.
    CharacterMovement* enemy = h->IsAlive() ? h->GetComponent<CharacterMovement>() : nullptr;
    if (!enemy) continue;
    enemy->Knock(Vector3::zero, teleportPoint, 5.0f, 0.0f);
    enemy->ReactToSmell(&character);
  }
}

void TeleportMovementState::EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) {
  CharacterMovementState::EnterState(character, input, physics);
  if (auto* layers = character.GetComponent<AssignCharacterLayers>())
    layers->StartDodging(std::numeric_limits<float>::infinity());
  // Unlike the dodge this runs out by itself, 0.06 s after teleportTime, so it still covers the
  // moment of arrival.
  if (Health* health = character.GetHealth()) health->SetInvulnerable(teleportTime + 0.06f);
  if (auto* colors = character.GetComponent<CharacterColors>()) colors->GrowBrighter();

  const Vector3 com = CentreOfMass(character);
  const float arrival = Floors::BaseHeight(character.Floor()) + raiseFromGround;
  const int facing = character.FacingDirection();
  Unit* self = character.GetUnit();
  UnitManager* units = UnitManager::Instance();
  Unit* enemy =
      teleportToEnemy && self && units ? units->FindNearestEnemyUnit(self, facing, character.Floor()) : nullptr;
  if (enemy) {
    const CharacterMovement* e = enemy->Movement();
    // Leads a moving enemy by 0.05 s of its speed, as the point is not updated later.
    const float lead = e && e->Torso() ? 0.05f * e->Torso()->velocity().x : 0.0f;
    // Stops 1.1 short of the enemy; teleportDistance plays no part. From x 2, facing right,
    // towards an enemy at 7 running at 4, the offset is 7 - 2 - 1.1 + 0.2 = 4.1.
    teleportPoint = Vector3(com.x, arrival, com.z) +
                    Vector3(enemy->X() - self->X() - 1.1f * static_cast<float>(facing) + lead, 0, 0);
  } else {
    teleportPoint = FindFreeSpot(com, arrival, teleportDistance, facing);
  }
  if (teleportParticles)
    if (auto* effects = EffectsController::Instance())
      effects->MakeWhiteparks(teleportPoint, 0.4f, Vector3::up, 2.0f, 10, 1.0f);
}

void TeleportMovementState::RunState(CharacterMovement& character, CharacterInput&, CharacterPhysics& physics,
                                     float time) {
  Rigidbody* torso = character.Torso();
  const float dt = Time::fixedDeltaTime();
  if (slowAmount > 0.0f && !_hasTeleported && torso) {
    Vector3 v = torso->velocity();
    v.x = Mathf::Lerp(v.x, 0.0f, slowAmount * dt);
    // Subtracting the downward gravity cancels its pull for this step and leaves a gentle lift of
    // 4 per second squared.
    v += Vector3::up * ((4.0f - Physics::gravity().y) * dt);
    torso->SetVelocity(v);
  }
  // With teleportTime 0.5 the shove comes after 0.35 s, the jump at 0.45 s and the end at 0.5 s.
  // The three tests stand in that order, so a teleportTime of 0 still runs them properly within
  // one step.
  if (!_hasShovedEnemies && time > teleportTime - 0.15f) {
    if (teleportParticles)
      if (auto* effects = EffectsController::Instance()) effects->CreateSmallWhiteRing(CentreOfMass(character));
    _hasShovedEnemies = true;
    ShakeOff(character);
    // Aimed at the destination, to make room there before the body arrives.
    if (knockAwayEnemies) KnockAwayEnemies(character, teleportPoint, 1.2f, 9.0f);
  }
  if (!_hasTeleported && time >= teleportTime - 0.05f) {
    _hasTeleported = true;
    // Read afresh, since the body may have drifted since EnterState; the object left behind and
    // the jump both start from here.
    const Vector3 com = CentreOfMass(character);
    if (spawnObjectBehind)
      Instantiate(spawnObjectBehind.get(), Vector3(com.x, Floors::BaseHeight(character.Floor()) + 1.2f, com.z),
                  Quaternion::identity);
    // Catches enemies who took hold after the first shake-off, about 0.1 s earlier.
    ShakeOff(character);
    // This one works around the place being left, in a much smaller circle and with negative
    // force.
    if (knockAwayEnemies) KnockAwayEnemies(character, com + Vector3::up * 0.2f, 0.4f, -3.0f);
    if (teleportParticles)
      if (auto* effects = EffectsController::Instance()) effects->CreateSmallWhiteRing(teleportPoint);
    // An offset rather than a position: it brings the centre of mass onto teleportPoint in x and
    // y, while the zeroed z keeps the body at its depth.
    Vector3 by = teleportPoint - com;
    by.z = 0.0f;
    physics.TeleportPosition(by, false);
    EffectSoundBankExtenstions::Play(teleportSound.get(), teleportPoint);
    if (teleportParticles)
      if (auto* effects = EffectsController::Instance())
        effects->MakeWhiteparks(teleportPoint, 0.4f, Vector3::up, 12.0f, 15, 1.0f);
    if (auto* timeManager = TimeManager::Instance()) timeManager->Stutter(0.12f);
    const PassiveManager* passives = PassiveManager::Instance();
    if (passives && passives->DoesHeroSmellBad(character.PlayerNumber())) LeaveSmellCloud(character);
  }
  if (time >= teleportTime) {
    if (auto* colors = character.GetComponent<CharacterColors>()) colors->Flash();
    character.ExitState();
  }
}

void TeleportMovementState::ExitState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics,
                                      float time) {
  // Must pair with StartDodging in EnterState, or the endless dodge would outlast the move.
  if (auto* layers = character.GetComponent<AssignCharacterLayers>()) layers->StopDodging();
  CharacterMovementState::ExitState(character, input, physics, time);
}
