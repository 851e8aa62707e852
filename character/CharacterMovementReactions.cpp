// CharacterMovement: what hits do to the driver: stuns, reaction states, knocks, death, and the
// smaller reactions other code triggers (panics, headaches, smells, clumsy falls, getting up).
#include <algorithm>
#include <cmath>
#include <string>

#include "building/EnemyAI.h"
#include "character/AddForceForTime.h"
#include "character/AddTorqueForTime.h"
#include "character/BodyPartSound.h"
#include "character/CharacterColors.h"
#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "character/CharacterWeaponVisibility.h"
#include "character/HoldUpright.h"
#include "character/ImpactFloorSounds.h"
#include "character/LayerMasks.h"
#include "character/LockTorsoHeight.h"
#include "character/MaintainHeight.h"
#include "character/StickBodyPartToWall.h"
#include "character/Unit.h"
#include "combat/Damage.h"
#include "combat/DamageData.h"
#include "combat/Health.h"
#include "engine/base/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "progression/PassiveManager.h"
#include "states/CharacterMovementState.h"

namespace {

// A null body is let through, so callers can pass any of the body refs without checking them
// first.
void TimedTorque(Rigidbody* body, int axis, float amount, float seconds) {
  if (body) AddTorqueForTime::AddTorque(body->gameObject(), axis, amount, seconds, 0.0f);
}
}  // namespace

// Without a health component the character counts as alive, and NormalizedHealth reports it as
// unhurt, so neither the death branch nor the injured states are chosen for it.
bool CharacterMovement::IsAlive() const { return !_health || _health->IsAlive(); }

float CharacterMovement::NormalizedHealth() const { return _health ? _health->NormalizedHealth() : 1.0f; }

bool CharacterMovement::IsEnemyUnit() const { return _unit && _unit->Faction() == FactionType::Enemy; }

// Players keep their active damagers when hit; just a unit whose faction reads Enemy at the moment
// of the call loses them.
void CharacterMovement::DisarmIfEnemy() {
  if (IsEnemyUnit()) DisableDamagers();
}

void CharacterMovement::SetStunTime(float time) { _stunTime = std::max(_stunTime, _stunTimeM * time); }

// Pushes the bodies at once with an impulse, then, for a non-zero spinForce, adds forces and
// torques that work over 0.4 s. Without a torso nothing moves.
void CharacterMovement::Knock(Vector3 force, Vector3 fromPosition, float explosionForce, float spinForce) {
  Rigidbody* torso = _rigidbody.get();
  if (!torso) return;
  const Vector3 d = torso->worldCenterOfMass() - fromPosition;
  // Below a distance of 1 the blast no longer grows, which also keeps the division away from zero.
  // An explosionForce of 13 gives 13 at distance 0.5, 13 at 1 and 6.5 at 2.
  const float k = std::clamp(d.magnitude(), 1.0f, 100.0f);
  const Vector3 impulse = force + d.normalized() * (explosionForce / k);
  // Every body gets the full impulse, not a share of it, so the total push grows with the number
  // of bodies. It acts at fromPosition rather than at each body's centre, so it can turn them as
  // well.
  for (const Ref<Rigidbody>& rb : _allRigidbodies)
    if (rb) rb->AddForceAtPosition(impulse, fromPosition, ForceMode::Impulse);
  if (spinForce == 0.0f) return;
  Debug::LogDebug("spin " + std::to_string(spinForce));
  // The sign follows the facing, so the twist mirrors when the character looks the other way: a
  // spinForce of 40 while facing -1 gives -10.
  const float spin = spinForce * 0.25f * static_cast<float>(_facingDirection);
  for (Rigidbody* body : {torso, _spine1.get(), _spine2.get(), _head.get()})
    TimedTorque(body, AddTorqueForTime::kAxisY, spin, 0.4f);
  // Head and torso are pulled in opposite directions with equal strength, which tips the upper
  // body along the blow without adding a net push. The blast part of the impulse is left out here.
  if (Rigidbody* head = _head.get()) {
    AddForceForTime::AddForce(head->gameObject(), force * 12.0f, 0.4f, false);
    AddForceForTime::AddForce(torso->gameObject(), force * -12.0f, 0.4f, false);
    head->AddForce(force, ForceMode::Impulse);
  }
}

// groinDiff runs from the hit point to the body centre, so a positive y means the hit landed below
// the centre. Both Hurt and Die use this test.
bool CharacterMovement::IsGroinHit(const Damage& damage, Vector3 groinDiff, float groinDistance) const {
  if (!IsEnemyUnit() || damage.damageType == DamageType::Electric || damage.damageType == DamageType::Slap ||
      _stunInvulnerabilityTime >= 1.5f)
    return false;
  // Any remaining damage type counts when it is close and almost level with the centre. With a
  // _groinSize of 0.5 that means nearer than 0.5 and within 0.05 in height.
  if (groinDistance < _groinSize && std::fabs(groinDiff.y) < 0.1f * _groinSize) return true;
  const Vector3 v = damage.damageVelocity;
  // Melee gets a wider reach if the blow travels upward. A velocity of (3, 1, 0) has a length of
  // about 3.16, and 1 is more than 0.3 * 3.16 = 0.95, so it passes; (4, 1, 0) needs 1.24 and
  // fails.
  return groinDistance < 1.4f * _groinSize && damage.damageType == DamageType::Melee && groinDiff.y < _groinSize &&
         v.y > 0.3f * v.magnitude();
}

void CharacterMovement::PlaySlapParade(const Damage& damage) {
  // The character is turned to face the way the blow travels, before the state starts.
  _facingDirection = static_cast<int>(Mathf::Sign(damage.damageVelocity.x));
  if (_unit) _unit->AssignNewFaction(FactionType::Neutral, 0.4f);
  PlayMovementState(slapParade.get(), true);
  TimedTorque(_rigidbody.get(), AddTorqueForTime::kAxisY, 45.0f, 0.4f);
  TimedTorque(_head.get(), AddTorqueForTime::kAxisY, 10.0f, 0.4f);
  if (_lockTorsoHeight) _lockTorsoHeight->LockForTime(0.2f);
}

namespace {
// Where a hurt goes after choosing its reaction.
enum class After { BodySound, Knock };
}  // namespace

// Sets the stun, picks one reaction if the character is alive, then plays the body part's sound
// and applies the knock. A dead character skips the reaction but still gets sound and knock. The
// damage is taken by reference because a resisted stagger weakens its velocity, and the knock at
// the end must see that.
void CharacterMovement::Hurt(Damage& damage, bool mustStun) {
  const DamageType type = damage.damageType;
  const float now = Time::time();
  // 1-2: the stun, and a slap's own stun request.
  const bool resistsStun = _resistMultipleStunnings && _totalStunTime >= 0.5f * _stunOnDamageTaken;
  // This assigns instead of calling SetStunTime, so a new hit replaces what was left of the old
  // stun. A resisting character is left out once _totalStunTime reaches half of
  // _stunOnDamageTaken, for example 0.4 of 0.8.
  if (_stunInvulnerabilityTime <= 0.0f && !resistsStun && (!_cannotBeStunnedWhileAttacking || !IsAnyDamagerActive()))
    _stunTime = _stunOnDamageTaken;
  // A slap asks for a stun even when the caller did not, except against a living character that is
  // resisting.
  if (type == DamageType::Slap && !(IsAlive() && resistsStun)) mustStun = true;
  // Read before any reaction starts, so the answer is about the state the hit found running.
  // Passed on as the force flag, it still lets a reaction replace a state whose canInterrupt is
  // set.
  const bool interrupt = CanBeInterruptedByDamage();

  After after = After::BodySound;
  auto electric = [&] {
    PlayMovementState(electrocuteState.get(), true);
    // Kept for ReleaseElectricity, which turns it into damage later.
    _electricDamage = damage.data;
    DisarmIfEnemy();
  };
  auto fire = [&] {
    PlayMovementState(onFireState.get(), interrupt);
    DisarmIfEnemy();
  };
  // The AI hears about a hit through this helper alone, so groin, head, electric, fire and stagger
  // reactions do not call its Hurt.
  auto commonEnd = [&] {
    DisarmIfEnemy();
    if (EnemyAI* ai = _ai.get()) ai->Hurt();
  };
  auto stagger = [&] {
    if (IsRunning(electrocuteState)) {
      // A stagger during electrocution restarts that state's timer instead of replacing the state,
      // and does not count as a stagger for the two-second window below.
      _currentMovementStateTimer = 0.0f;
      return;
    }
    const bool resisted = _stunInvulnerabilityTime > 0.0f ||
                          (_resistMultipleStaggerings && now - _lastStaggeredTime <= 2.0f) ||
                          (_cannotBeStunnedWhileAttacking && IsAnyDamagerActive());
    if (resisted) {
      // A resisted hit still pushes, but with two thirds of its sideways speed and no lift: (6, 3,
      // 1) becomes (3.96, 0, 1) before Knock uses it.
      damage.damageVelocity = Vector3(0.66f * damage.damageVelocity.x, 0.0f, damage.damageVelocity.z);
    } else {
      // A strong upward blow asks for a tumble without force, so a state that cannot be
      // interrupted carries on.
      if (damage.damageVelocity.y >= 4.0f) PlayMovementState(tumblingState.get(), false);
      else PlayMovementState(staggeredState.get(), interrupt);
      DisarmIfEnemy();
    }
    // Resisted hits move this time too. With _resistMultipleStaggerings, hits at 0, 1.5 and 3 s
    // stagger once: the third comes 1.5 s after the second, so it is still inside the window.
    _lastStaggeredTime = now;
  };

  if (IsAlive()) {
    // With half a second or more of stun invulnerability left, the character keeps its grip
    // through the hit.
    if (_stunInvulnerabilityTime < 0.5f) ReleaseGrab(false);
    // 6: the groin, measured from the hit point or from the striking body's tip, whichever is nearer.
    const Vector3 centre = _rigidbody ? _rigidbody->worldCenterOfMass() : Position();
    Vector3 g = centre - damage.damagePoint;
    if (Rigidbody* striker = damage.damagingRigidbody.get()) {
      const Vector3 q = striker->transform()->TransformPoint(Vector3(0, -0.2f, 0));
      // The shorter vector is kept whole, because IsGroinHit needs its height as well as its
      // length. If the hit point is 0.6 away and the tip 0.3, the tip decides.
      if ((centre - q).magnitude() < g.magnitude()) g = centre - q;
    }
    // Tested before mustStun and the damage type, so a groin hit by fire, for instance, plays the
    // groin reaction and not the burning one.
    if (IsGroinHit(damage, g, g.magnitude())) {
      PlayMovementState(groinPainState.get(), true);
      PassiveManager* passives = PassiveManager::Instance();
      // A character that resists repeated stuns gets the extra pain and triggers the passive just
      // when no stun time is left after the assignment above. Others get it each time: 0.4 s of
      // stun and an extra of 0.5 make 1.9.
      if (passives && (!_resistMultipleStunnings || _stunTime <= 0.0f)) {
        _stunTime += passives->ExtraGroinPain(_playerNumber) + 1.0f;
        passives->GroinVampirePassive(_playerNumber);
      }
      if (_ballsSound) _ballsSound->PlaySound(damage.damageVelocity.magnitude() * 1.4f);
      DisarmIfEnemy();
      after = After::Knock;
    } else if (mustStun && _stunInvulnerabilityTime < 1.5f) {
      switch (type) {
        case DamageType::Electric: electric(); break;
        case DamageType::Panic:
        case DamageType::Force:
          PlayMovementState(tumblePanic.get(), interrupt);
          _stunTime += 0.4f;
          commonEnd();
          break;
        case DamageType::Slap:
          // The air check comes first, so a special slap on an airborne character gives the plain
          // stun with a light spin, not the parade.
          if (IsInAir(1.0f, 0.0f)) {
            PlayMovementState(stunnedState.get(), interrupt);
            TimedTorque(_rigidbody.get(), AddTorqueForTime::kAxisY, 20.0f, 0.4f);
            TimedTorque(_head.get(), AddTorqueForTime::kAxisY, 10.0f, 0.4f);
          } else if (damage.data && damage.data->special) {
            PlaySlapParade(damage);
          } else {
            PlayMovementState(slapSpin.get(), interrupt);
            TimedTorque(_rigidbody.get(), AddTorqueForTime::kAxisY, 30.0f, 0.4f);
            TimedTorque(_head.get(), AddTorqueForTime::kAxisY, 10.0f, 0.4f);
          }
          // The slap counts as a stagger, so a character with _resistMultipleStaggerings shrugs
          // off ordinary staggers for the next two seconds.
          _lastStaggeredTime = now;
          _stunTime += 0.3f;
          commonEnd();
          break;
        case DamageType::Fire: fire(); break;
        case DamageType::Strangle:
          Debug::LogDebug("Strangle?");
          PlayMovementState(strangledState.get(), interrupt);
          commonEnd();
          break;
        default:
          PlayMovementState(stunnedState.get(), interrupt);
          commonEnd();
          break;
      }
    } else if (!mustStun && IsEnemyUnit() && type != DamageType::Electric && type != DamageType::Slap &&
               type != DamageType::Fire && _stunInvulnerabilityTime < 1.5f && _headIsVulnerable && _head &&
               damage.damagedRigidbody.get() == _head.get()) {
      // Reached by an enemy with a vulnerable head that was struck on the head body without a
      // must-stun. Sideways speed picks the state in either direction: -2.5 staggers, while
      // exactly 2 gives the milder one.
      PlayMovementState(std::fabs(damage.damageVelocity.x) > 2.0f ? staggeredHeadHurt.get() : headHurtState.get(),
                        interrupt);
      _stunTime += 1.0f;
      if (_headSound) _headSound->PlaySound(damage.damageVelocity.magnitude());
      DisarmIfEnemy();
      after = After::Knock;
    } else if (type == DamageType::Electric) {
      electric();
    } else if (type == DamageType::Fire) {
      fire();
    } else if (type == DamageType::Strangle) {
      Debug::LogDebug("Strangle? 2");
      PlayMovementState(strangledState.get(), interrupt);
    } else {
      stagger();
    }
  }
  // 9: the hit body part's own sound, unless the groin or the head has had its own.
  if (after == After::BodySound)
    if (Rigidbody* hit = damage.damagedRigidbody.get())
      if (BodyPartSound* sound = hit->GetComponent<BodyPartSound>())
        sound->PlaySound(damage.damageVelocity.magnitude());
  // 10: the knock.
  switch (type) {
    case DamageType::None:
    case DamageType::OutOfBounds: break;
    case DamageType::Panic:
      // Panic hits carry no impulse; they just turn an airborne body. A caller that wants a push
      // as well must call Knock itself, as TryDislodgeClimbingEnemies does.
      if (!IsTouchingGround()) TimedTorque(_rigidbody.get(), AddTorqueForTime::kAxisX, -30.0f, 0.34f);
      break;
    default:
      Knock(damage.damageVelocity, damage.damagePoint, damage.explosionForce,
            damage.data ? damage.data->spinForce : 0.0f);
      break;
  }
}

// Stops the helpers that hold the body up, picks a dying state, unsticks the body from walls and
// then knocks it, so the knock acts on a body already let loose.
void CharacterMovement::Die(Damage& damage) {
  // A further call while the death state is running keeps the first death time.
  if (!_currentMovementState || !IsRunning(deathState)) _deathTime = Time::time();
  ReleaseGrab(false);
  if (_maintainHeight) _maintainHeight->SetEnabled(false);
  if (_holdUpright) _holdUpright->SetEnabled(false);
  if (_rigidbody && _releaseZConstraintsOnDeath) _rigidbody->SetConstraints(RigidbodyConstraints::None);
  const Vector3 centre = _rigidbody ? _rigidbody->worldCenterOfMass() : Position();
  const Vector3 g = centre - damage.damagePoint;
  PassiveManager* passives = PassiveManager::Instance();
  // A special slap near the ground starts no state here: whatever is running goes on, with a
  // longer stun.
  if (damage.damageType == DamageType::Slap && damage.data && damage.data->special && !IsInAir(1.3f, 0.0f)) {
    _stunTime += 0.35f;
  } else if (passives && passives->HasGroinVampirePassive(_playerNumber) && IsGroinHit(damage, g, g.magnitude())) {
    // The groin state stands in for the death state, so the passive still pays out on a killing
    // blow. Here the distance is measured from the hit point alone, without the striker's tip that
    // Hurt also tries.
    PlayMovementState(groinPainState.get(), true);
    passives->GroinVampirePassive(_playerNumber);
    if (_ballsSound) _ballsSound->PlaySound(damage.damageVelocity.magnitude() * 1.4f);
  } else if (passives && passives->CanCorpsesFart(_playerNumber) && deathFartState && Random::value() > 0.66f) {
    PlayMovementState(deathFartState.get(), true);
  } else {
    PlayMovementState(deathState.get(), true);
  }
  DisarmIfEnemy();
  if (_characterColors) _characterColors->Fade();
  // Unsticking takes each part off the list, so go from the back.
  for (size_t i = _stickingBodyParts.size(); i-- > 0;) {
    // One UnStick can shorten the list by more than one, since RemoveStickyBodyPart also drops
    // empty refs. If the list goes from 4 to 2 entries at i = 3, index 2 no longer exists and must
    // be skipped.
    if (i >= _stickingBodyParts.size()) continue;
    if (StickBodyPartToWall* sticky = _stickingBodyParts[i].get()) sticky->UnStick();
  }
  // Unlike in Hurt, damage of type None does knock the body here.
  if (damage.damageType != DamageType::OutOfBounds)
    Knock(damage.damageVelocity, damage.damagePoint, damage.explosionForce,
          damage.data ? damage.data->spinForce : 0.0f);
  if (EnemyAI* ai = _ai.get()) ai->Die();
  if (_weaponVisibility) _weaponVisibility->HideAllWeapons();
  // Clears a move queued before death, which ExitState would otherwise play on the corpse.
  // QueueMovementState accepts no new one once the character is dead.
  _nextQueuedState = nullptr;
}

void CharacterMovement::AddStickyBodyPart(StickBodyPartToWall* sticky) { _stickingBodyParts.emplace_back(sticky); }

// Removes every entry for this part, so adding it twice does no harm, and sweeps out empty refs on
// the way.
void CharacterMovement::RemoveStickyBodyPart(StickBodyPartToWall* sticky) {
  std::erase_if(_stickingBodyParts, [sticky](const Ref<StickBodyPartToWall>& s) { return !s || s.get() == sticky; });
}

void CharacterMovement::StartPanicking(bool forced, float time) {
  // If the state is refused, neither the stun nor the vulnerability starts. The stun is scaled by
  // _stunTimeM while the vulnerability gets the raw time, so the two can end at different moments.
  if (!PlayMovementState(standingPanic.get(), forced)) return;
  SetStunTime(time);
  if (_health) _health->SetVulnerable(time);
}

void CharacterMovement::TumbleOutOfAir() {
  SetStunTime(0.5f);
  PlayMovementState(tumblePanic.get(), true);
}

void CharacterMovement::TumbleFromStanding() {
  const float vx = _rigidbody ? _rigidbody->velocity().x : 0.0f;
  AddTorque(Mathf::Sign(vx) * -2.0f, 4, 0.3f);
  // The headache check must be made before the switch, because the play call replaces the state it
  // asks about.
  PlayMovementState(IsRunning(headacheState) ? fallOverHeadacheState.get() : fallOverState.get(), true);
  // Set outright, so it can also cut a longer stun down to 0.7 s.
  _stunTime = 0.7f;
}

void CharacterMovement::BecomeConfused() {
  if (confusedState) PlayMovementState(confusedState.get(), false);
}

void CharacterMovement::BecomeConfusedUpward() {
  if (confusedStateUpwards) PlayMovementState(confusedStateUpwards.get(), false);
  else if (confusedState) PlayMovementState(confusedState.get(), false);
}

void CharacterMovement::CauseHeadache() {
  if (IsAlive()) PlayMovementState(headacheState.get(), true);
}

void CharacterMovement::CausePainfulHeadache(Unit* source) {
  Debug::LogDebug("Painful headache");
  if (!IsAlive() || !_health) return;
  const float sourceX = source ? source->X() : 0.0f;
  const float ownX = _unit ? _unit->X() : Position().x;
  Rigidbody* sourceHead = source && source->Movement() ? source->Movement()->Head() : nullptr;
  // The velocity points away from the source: at x 3 with the source at x 5, Sign(-2) sends the
  // character left, with a small lift.
  Damage damage(source, 1.0f, DamageType::Force, _head.get(), source ? source->Position() : Position(),
                Vector3(Mathf::Sign(ownX - sourceX), 0.2f, 0.0f), sourceHead, 0.1f, nullptr);
  _health->TakeDamage(damage);
  // Asked again because the point of damage may have killed, and a forced headache would then
  // replace the dying state.
  if (IsAlive()) PlayMovementState(headacheState.get(), true);
}

void CharacterMovement::CauseElectrocution() { PlayMovementState(electrocuteState.get(), true); }

void CharacterMovement::ReleaseElectricity() {
  DamageData* data = _electricDamage.get();
  if (!data) return;
  const float amount = data->GetDamage(DamageBonus(), 0);
  // Cleared before the damage is dealt, so a second call finds nothing, even one made from inside
  // TakeDamage. The charge is paid out as Force, which does not start another electrocution in
  // Hurt.
  _electricDamage = nullptr;
  Damage damage(nullptr, amount, DamageType::Force);
  if (_health) _health->TakeDamage(damage);
}

void CharacterMovement::ReactToSmell(CharacterMovement* other) {
  const float otherX = other && other->Torso() ? other->Torso()->worldCenterOfMass().x : 0.0f;
  const float ownX = _rigidbody ? _rigidbody->worldCenterOfMass().x : 0.0f;
  const float s = Mathf::Sign(otherX - ownX);
  const PassiveManager* passives = PassiveManager::Instance();
  if (passives && passives->AreOdoursToxic(_playerNumber)) {
    Debug::LogDebug("Vomit?");
    PlayMovementState(vomitState.get(), true);
    HeadBecomeFragile();
  } else {
    Debug::LogDebug("Revulsed?");
    PlayMovementState(revulsedState.get(), true);
    // s points towards the other character, so the minus sign pushes away from it: with the other
    // on the right, the torso gets -54 along x.
    if (_rigidbody) AddForceForTime::AddForce(_rigidbody->gameObject(), Vector3(-54.0f * s, 0, 0), 0.4f, true);
    if (_head) AddForceForTime::AddForce(_head->gameObject(), Vector3(-12.0f * s, 0, 0), 0.3f, true);
  }
  _stunTime = 0.8f;
  ReleaseGrab(false);
}

void CharacterMovement::TryDislodgeClimbingEnemies(Vector3 pos, bool canKnockStandingEnemies) {
  CharacterMovement* handled = nullptr;
  for (Collider* c : Physics::OverlapSphere(pos, 0.5f, LayerMasks::Enemy)) {
    CharacterMovement* other = c ? c->GetComponentInParent<CharacterMovement>() : nullptr;
    // A character's colliders come one after another; hurt it once.
    if (!other || other == handled) continue;
    if (other->IsClimbingLadder()) {
      // The damage is zero and goes straight to Hurt, not through TakeDamage; it is there to
      // trigger the panic tumble.
      Damage d(_unit.get(), 0.0f, DamageType::Panic);
      other->Hurt(d, true);
      handled = other;
    } else if (canKnockStandingEnemies && !other->IsStunned()) {
      Damage d(_unit.get(), 0.0f, DamageType::Panic);
      other->Hurt(d, true);
      // Needed because a Panic hit gets no knock from Hurt. The push is 2 upward plus a blast of
      // up to 13 away from pos.
      other->Knock(Vector3::up * 2.0f, pos, 13.0f, 0.0f);
      handled = other;
    }
  }
}

void CharacterMovement::HeadBecomeFragile() {
  if (_headFragile) _headFragile->BecomeFragile();
}

// Both lists get the same moves, so low health makes no difference to the choice afterwards.
void CharacterMovement::ChangeExitStunMoves(const std::vector<Ref<CharacterMovementState>>& newMoves) {
  exitStunStates = newMoves;
  exitStunStatesLowHealth = newMoves;
}

void CharacterMovement::ResetCorpseFearTime() {
  // The death time lies four seconds ahead, so the time since death comes out negative until then.
  _deathTime = Time::time() + 4.0f;
  _lastCorpseFearTime = Time::time();
}
