/*
 * Runs a move in which a character blasts off, hovers while summoning enemies, and sinks again
 * near the end. Animation events enter through PerformAction: the first launches the torso and
 * turns gravity off, and later ones summon. Meanwhile RunState rewrites the torso velocity each
 * step, steering height, pulling the character back to the middle and ending the move on time or
 * on death. ExitState turns gravity on again, so the two must stay paired.
 */
#include "states/AscendMovementState.h"

#include <algorithm>
#include <cmath>

#include "building/PlayAnimation.h"
#include "character/AddForceForTime.h"
#include "character/AddTorqueForTime.h"
#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/AnimationMessageData.h"
#include "combat/Health.h"
#include "core/strings/TextForm.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(AscendMovementState, CharacterMovementState) {}

void AscendMovementState::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("ascendencyTime", ascendencyTime);
  v.Field("slowAmount", slowAmount);
  v.Field("ascendHeight", ascendHeight);
  v.Field("blastOffSpeed", blastOffSpeed);
  v.Field("humanProjectileState", humanProjectileState);
  v.Field("enemyTemplate", enemyTemplate);
}

// Spreads n summons evenly over x from -7 to 7: three land at -7, 0 and 7. A single one goes to
// the middle, which also avoids dividing by zero.
float AscendMovementState::SummonX(int i, int n) { return n > 1 ? 14.0f / static_cast<float>(n - 1) * i - 7.0f : 0.0f; }

// Measures at three offsets and takes the smallest, so the nearest ground below the character
// decides its height.
float AscendMovementState::LowestHeightOffGround(const CharacterMovement& character) {
  return std::min(
      {character.GetHeightOffGround(0.0f), character.GetHeightOffGround(10.0f), character.GetHeightOffGround(-10.0f)});
}

void AscendMovementState::EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) {
  Debug::LogDebug("EnterState ascend");
  CharacterMovementState::EnterState(character, input, physics);
}

// The same animation event has two meanings, told apart by _hasBlastedOff. Only the summoning one
// needs data.
void AscendMovementState::PerformAction(CharacterMovement& character, CharacterPhysics&, int,
                                        AnimationMessageData* data) {
  Debug::LogDebug(std::string("Perform action ascend ") + TextForm::Of(_hasBlastedOff));
  if (!_hasBlastedOff) {
    character.ApplyGravityToAllBodies(false);
    if (Rigidbody* torso = character.Torso()) {
      // Keeps 40% of the sideways motion; the vertical part is replaced entirely by the launch
      // speed.
      Vector3 v = torso->velocity() * 0.4f;
      v.y = blastOffSpeed;
      torso->SetVelocity(v);
    }
    _hasBlastedOff = true;
    return;
  }
  if (!data) {
    Debug::LogWarning("ascend: a summon event without its data");
    return;
  }
  // The event's size is the number of enemies, with any fraction cut off.
  Summon(character, static_cast<int>(data->size));
}

void AscendMovementState::Summon(CharacterMovement& character, int count) {
  GameObject* original = enemyTemplate.get();
  CharacterMovementState* projectile = humanProjectileState.get();
  const Rigidbody* torso = character.Torso();
  // Checked before the loop, so a missing reference summons nobody rather than only some.
  if (!original || !projectile || !torso) {
    Debug::LogWarning("ascend: the summons need an enemy template and a human projectile state");
    return;
  }
  // Two units below the floor under the boss, 7 units deep.
  const float y = torso->transform()->position().y - (LowestHeightOffGround(character) + 2.0f);
  for (int i = 0; i < count; i++) {
    const float x = SummonX(i, count);
    Debug::LogDebug(TextForm::Float(Time::time()) + " Spawn Enemy! " + TextForm::Float(x));
    GameObject* copy = Instantiate(original, Vector3(x, y, 7.0f), Quaternion::identity);
    CharacterMovement* enemy = copy ? copy->GetComponent<CharacterMovement>() : nullptr;
    if (!enemy) continue;
    // With gravity off, the upward push below is not fought by the enemy's weight.
    enemy->ApplyGravityToAllBodies(false);
    // The leading colons pick the global component class rather than a state's method of the same
    // name.
    copy->AddComponent<::PlayAnimation>()->Setup(projectile);
    if (Rigidbody* body = enemy->Torso()) {
      // A random spin between -4 and 4, so the summons do not all tumble alike.
      AddTorqueForTime::AddTorque(body->gameObject(), AddTorqueForTime::kAxisZ, -4.0f + 8.0f * Random::value(), 0.2f,
                                  0.06f);
      if (AddForceForTime* push =
              AddForceForTime::AddForce(body->gameObject(), Vector3::up * (2.0f * Random::value() + 1.0f), 0.5f, true))
        push->SetDelay(0.04f);
    }
    if (Health* health = enemy->GetHealth()) health->SetCurrentHealth(6.0f);
  }
}

void AscendMovementState::RunState(CharacterMovement& character, CharacterInput&, CharacterPhysics& physics,
                                   float time) {
  Rigidbody* torso = character.Torso();
  if (!torso) return;
  const float dt = Time::fixedDeltaTime();
  Vector3 v = torso->velocity();
  // Brakes only during the first 0.3 s.
  if (time < 0.3f) v *= 1.0f - slowAmount * dt;
  // One end per step: a second call would end whatever state the first one chose.
  if (time > ascendencyTime) {
    // The rest of the step still runs after the exit, including the velocity write below.
    Debug::LogDebug("Exit ascend state");
    character.ExitState();
  } else if (time > 0.1f && !character.IsAlive()) {
    character.ExitState();
  }
  // The last two seconds are the descent: with ascendencyTime 6, hovering stops at 4 s and the
  // fall speed eases towards 10.
  if (time < ascendencyTime - 2.0f) {
    SteerHeight(character, physics, time, dt, v);
  } else {
    v.y = Mathf::Lerp(v.y, -10.0f, 4.0f * dt);
    physics.SetArmsJointForces(0.13f);
  }
  const float comX = torso->worldCenterOfMass().x;
  // More than 3 units from x = 0 the character is steered back.
  if (std::fabs(comX) > 3.0f) {
    const float outwards = comX > 0.0f ? 1.0f : -1.0f;
    // Fast outward motion is cut first, to 40% at a step of 0.02 s; this scales the whole
    // velocity, height included.
    if (std::fabs(v.x) > 2.0f && v.x * outwards > 0.0f) v *= 1.0f - 30.0f * dt;
    // At x = 4 with a run speed of 5, the target is -3.
    v.x = Mathf::Lerp(v.x, -outwards * character.RunSpeed() * 0.6f, 9.0f * dt);
  }
  // Sideways speed is damped everywhere, also inside the middle zone.
  v.x = Mathf::Lerp(v.x, 0.0f, 5.0f * dt);
  torso->SetVelocity(v);
  const Unit* unit = character.GetUnit();
  const UnitManager* units = UnitManager::Instance();
  // Only enemies turn to the hero. The one-unit margin on both sides stops the facing from
  // flickering when the hero is nearly level with the torso.
  if (unit && unit->Faction() == FactionType::Enemy && units) {
    if (const Unit* hero = units->GetHero()) {
      const float heroX = hero->Position().x;
      if (heroX < comX - 1.0f) character.ForceFacingDirection(-1);
      else if (heroX > comX + 1.0f) character.ForceFacingDirection(1);
    }
  }
}

// The hover band: rise fast while far below it, ease in from below, sink from above.
void AscendMovementState::SteerHeight(CharacterMovement& character, CharacterPhysics& physics, float time, float dt,
                                      Vector3& v) {
  const float h = LowestHeightOffGround(character);
  const float a = ascendHeight;
  // Past two thirds of the height and still fast, the rise is braked before the band is reached.
  // This is tested first, so it overrides the climbing cases below.
  if (h > 0.66f * a && v.y > 5.0f) {
    // The joints are set once per rise, not on each step.
    if (!_hasRisen) {
      physics.SetLegJointForces(0.4f);
      physics.SetSpineJointForces(1.0f);
      physics.SetArmsJointForces(1.0f);
      _hasRisen = true;
    }
    v.y = Mathf::Lerp(v.y, 0.0f, 9.0f * dt);
  } else if (h < a - 3.0f) {
    // With ascendHeight 10, a height of 6 aims for a climb of 5, and 8 aims for 3 once the first
    // second is over.
    v.y = Mathf::Lerp(v.y, 5.0f, 9.0f * dt);
  } else if (time > 1.0f && h < a) {
    v.y = Mathf::Lerp(v.y, 3.0f, 5.0f * dt);
  } else {
    // With the same height, 11 aims for a fall of 5, while 10.2 settles towards standing still.
    v.y = h > a + 0.4f ? Mathf::Lerp(v.y, -5.0f, 10.0f * dt) : Mathf::Lerp(v.y, 0.0f, 2.0f * dt);
  }
}

void AscendMovementState::ExitState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics,
                                    float time) {
  // Undoes the launch's gravity change before the base exit runs; the short stun then begins as
  // the character starts to drop.
  character.ApplyGravityToAllBodies(true);
  character.SetStunTime(0.6f);
  CharacterMovementState::ExitState(character, input, physics, time);
}
