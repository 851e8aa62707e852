/*
 * Dashes along x to a chosen point and then hands over to attackState. EnterState records the
 * starting x and the facing and picks targetX; RunState lets Reaim move that target, checks for
 * arrival, overshoot or timeout, and drives the torso's speed. Those three values are shared by
 * the steps, so entry must come before the first run. ExitState takes back the dodging and the z
 * shift that entry applied.
 */
#include "states/ChargeForwardMovementMovementState.h"

#include <cmath>
#include <limits>

#include "character/AssignCharacterLayers.h"
#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Health.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(ChargeForwardMovementMovementState, SlowMovementMovementState) {}

namespace {
// The first moment of the charge keeps the entry aim, so the dash commits before it steers.
constexpr float kReaimAfter = 0.2f;
}  // namespace

void ChargeForwardMovementMovementState::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("attackState", attackState);
  v.Field("chargeSpeed", chargeSpeed);
  v.Field("furtherest", furtherest);
  v.Field("closest", closest);
  v.Field("minDistance", minDistance);
  v.Field("maxDistance", maxDistance);
  v.Field("maxTime", maxTime);
  v.Field("pausedStartTime", pausedStartTime);
  v.Field("zOffset", zOffset);
  v.Field("counter", counter);
  v.Field("targetX", targetX);
  v.Field("direction", direction);
  v.Field("startingXPosition", startingXPosition);
}

void ChargeForwardMovementMovementState::CopyValues(const CharacterMovementState& source) {
  SlowMovementMovementState::CopyValues(source);
  if (auto* s = dynamic_cast<const ChargeForwardMovementMovementState*>(&source)) {
    attackState = s->attackState;
    chargeSpeed = s->chargeSpeed;
    furtherest = s->furtherest;
    closest = s->closest;
    minDistance = s->minDistance;
    maxDistance = s->maxDistance;
    maxTime = s->maxTime;
    pausedStartTime = s->pausedStartTime;
    zOffset = s->zOffset;
    counter = s->counter;
    targetX = s->targetX;
    direction = s->direction;
    startingXPosition = s->startingXPosition;
  }
}

void ChargeForwardMovementMovementState::EnterState(CharacterMovement& character, CharacterInput& input,
                                                    CharacterPhysics& physics) {
  SlowMovementMovementState::EnterState(character, input, physics);
  const float x = character.Position().x;
  counter = 0.0f;
  startingXPosition = x;
  direction = character.FacingDirection();
  const float dir = static_cast<float>(direction);
  const UnitManager* units = UnitManager::Instance();
  // The furthest enemy wins when both flags are set. With neither set, targetX keeps the value the
  // state came with.
  if (furtherest) {
    const Unit* e = units ? units->GetFurthestEnemyOnFloor(character.GetUnit(), direction) : nullptr;
    if (e) {
      targetX = e->X();
      // Caps the dash on the facing side: from x = 2 facing -1 with maxDistance 5, an enemy at -6
      // is 8 away, so the target becomes -3.
      if (std::fabs(targetX - startingXPosition) > maxDistance) targetX = startingXPosition + maxDistance * dir;
    } else {
      // With nobody to charge at, the dash is a token one unit forward.
      targetX = x + dir;
    }
  } else if (closest) {
    const Unit* e = units ? units->GetClosestEnemyOnFloor(character.GetUnit(), direction) : nullptr;
    if (e) {
      // Stops 2.2 short of the enemy, leaving room for the attack. From x = 0 facing +1 with
      // maxDistance 5, an enemy at 6 gives 3.8, while one at 9 gives 6.8, which is over the limit
      // and becomes 4.
      targetX = e->X() - 2.2f * dir;
      if (std::fabs(targetX - startingXPosition) > maxDistance)
        targetX = startingXPosition + (maxDistance - 1.0f) * dir;
    } else {
      targetX = x + maxDistance * dir * 0.5f;
    }
  }
  Rigidbody* torso = character.Torso();
  // Always towards +x, whatever the facing.
  if (pausedStartTime <= 0.0f && torso) torso->AddForce(Vector3::right * chargeSpeed * 0.4f, ForceMode::VelocityChange);
  // The endless duration is cut off by StopDodging in ExitState, so the dodge lasts as long as the
  // state does.
  if (auto* layers = character.GetComponent<AssignCharacterLayers>())
    layers->StartDodging(std::numeric_limits<float>::infinity());
  if (Health* health = character.GetHealth()) health->SetInvulnerable(0.4f);
  Transform* t = character.transform();
  // ExitState subtracts the same zOffset, so the field must not change while the state runs.
  t->SetPosition(t->position() + Vector3::forward * zOffset);
}

// The combo index is passed on so the attack keeps its place in the combo. Without an attackState
// this does nothing and the dash goes on.
void ChargeForwardMovementMovementState::Attack(CharacterMovement& character) {
  if (attackState) character.PlayMovementState(attackState.get(), true, ComboIndex());
}

void ChargeForwardMovementMovementState::RunState(CharacterMovement& character, CharacterInput& input,
                                                  CharacterPhysics& physics, float time) {
  SlowMovementMovementState::RunState(character, input, physics, time);
  counter += Time::fixedDeltaTime();
  if (counter > kReaimAfter) Reaim(character);
  const float x = character.Position().x;
  // Arrival is a window 1 wide. At speed 20 and a step of 0.02 s the body moves 0.4, so it cannot
  // jump across; a faster one that does is caught by the sign test, as the target then lies behind
  // it.
  if (std::fabs(targetX - x) < 0.5f) {
    Attack(character);
  } else if (Mathf::Sign(targetX - x) != static_cast<float>(direction) || time > maxTime) {
    Attack(character);
  }
  Rigidbody* torso = character.Torso();
  // Until pausedStartTime has passed, the torso's speed is not driven here, though the arrival and
  // timeout checks already run.
  if (time >= pausedStartTime && torso) {
    Vector3 v = torso->velocity();
    // With a 0.02 s step this closes 0.4 of the gap each time: from rest toward 20, vx goes to 8
    // and then 12.8. The y speed is kept, so falling is unaffected.
    v.x = Mathf::Lerp(v.x, chargeSpeed * static_cast<float>(direction), 20.0f * Time::fixedDeltaTime());
    torso->SetVelocity(v);
  }
}

void ChargeForwardMovementMovementState::Reaim(CharacterMovement& character) {
  const UnitManager* units = UnitManager::Instance();
  const float dir = static_cast<float>(direction);
  if (furtherest) {
    const Unit* e = units ? units->GetFurthestEnemyOnFloor(character.GetUnit(), direction) : nullptr;
    // The distance tested is that of the target already held: once it lies 7 or more from the
    // start, it stays fixed.
    if (e && std::fabs(targetX - startingXPosition) < 7.0f) targetX = e->X();
  } else if (closest) {
    const Unit* e = units ? units->GetClosestEnemyOnFloor(character.GetUnit(), direction) : nullptr;
    // An enemy more than 2 beyond maxDistance is not followed, and the last target stands.
    if (e && std::fabs(e->X() - startingXPosition) < maxDistance + 2.0f) targetX = e->X() - 2.2f * dir;
  }
  // Keeps a near enemy from ending the dash at once: from 0 facing +1 with minDistance 3, a target
  // at 1 moves to 3.
  if (minDistance > 0.3f && std::fabs(targetX - startingXPosition) < minDistance)
    targetX = startingXPosition + minDistance * static_cast<float>(character.FacingDirection());
}

void ChargeForwardMovementMovementState::PerformAction(CharacterMovement& character, CharacterPhysics&, int,
                                                       AnimationMessageData*) {
  // Only this play's copy is changed, so the next charge starts from the asset's speed again.
  chargeSpeed = 0.0f;
  Attack(character);
}

void ChargeForwardMovementMovementState::ExitState(CharacterMovement& character, CharacterInput& input,
                                                   CharacterPhysics& physics, float time) {
  if (auto* layers = character.GetComponent<AssignCharacterLayers>()) layers->StopDodging();
  Transform* t = character.transform();
  t->SetPosition(t->position() - Vector3::forward * zOffset);
  SlowMovementMovementState::ExitState(character, input, physics, time);
}
