/*
 * Runs a short-lived area that catches characters inside it and makes them react. Update looks for
 * overlapping colliders while the effect window is open, Catches decides who qualifies, and Catch
 * applies what is configured: damage, a reaction state, slowing, sound and pushes.
 * _alreadyHitCharacters links the two, so that a catch normally doesn't repeat on the next frame.
 * When _life runs out the object is handed to its shrink component or destroyed. Setup has to come
 * before the first catch for damage and the faction test to have an owner.
 */
#include "states/EnemyMovementTrigger.h"

#include <algorithm>

#include "character/AddTorqueForTime.h"
#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "character/LayerMasks.h"
#include "character/LockTorsoHeight.h"
#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "combat/ComboManager.h"
#include "combat/Damage.h"
#include "combat/DamageData.h"
#include "combat/Health.h"
#include "core/strings/TextForm.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "presentation/ShrinkAfterTime.h"
#include "presentation/TimeManager.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(EnemyMovementTrigger, Behaviour) {}

namespace {
// A trap forgets whom it caught after this long without a catch.
constexpr float kForgetAfter = 0.6f;
}  // namespace

void EnemyMovementTrigger::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("range", range);
  v.Field("offset", offset);
  v.Field("requireHead", requireHead);
  v.Field("requireRunning", requireRunning);
  v.Field("alwaysIfRunning", alwaysIfRunning);
  v.Field("triggerWithPlayerToo", triggerWithPlayerToo);
  v.Field("_reactionState", _reactionState);
  v.Field("_damageData", _damageData);
  v.Field("_life", _life);
  v.Field("_effectTimeM", _effectTimeM);
  v.Field("_zeroZ", _zeroZ);
  v.Field("_movementM", _movementM);
  v.Field("canClearAlreadyHit", canClearAlreadyHit);
  v.Field("_addForce", _addForce);
  v.Field("_addXTorque", _addXTorque);
  v.Field("_growFromTiny", _growFromTiny);
  v.Field("_stickToGround", _stickToGround);
  v.Field("_makeHeadFragile", _makeHeadFragile);
  v.Field("_triggerSound", _triggerSound);
}

void EnemyMovementTrigger::Awake() {
  Transform* t = transform();
  // Kept before shrinking, because Update grows the scale back towards it.
  originalSize = t->localScale();
  if (_growFromTiny) t->SetLocalScale(originalSize * 0.1f);
  // The effect window is measured against this, since _life itself counts down.
  _startingLife = _life;
  _overlaps.reserve(16);
  if (_stickToGround) {
    RaycastHit hit;
    // Finding no ground within 3 units leaves the trap where it was placed.
    if (Physics::Raycast(t->position(), Vector3::down, hit, 3.0f, LayerMasks::Ground | LayerMasks::OneWayPlatform,
                         QueryTriggerInteraction::Ignore)) {
      Vector3 at = hit.point;
      at.z = 0.0f;
      t->SetPosition(at);
    }
  }
}

void EnemyMovementTrigger::Start() { _shrink = Ref<ShrinkAfterTime>(GetComponent<ShrinkAfterTime>()); }

void EnemyMovementTrigger::Setup(Unit* newOwner) { owner = Ref<Unit>(newOwner); }

bool EnemyMovementTrigger::HasCaught(const CharacterMovement* character) const {
  return std::any_of(_alreadyHitCharacters.begin(), _alreadyHitCharacters.end(),
                     [&](const Ref<CharacterMovement>& c) { return c.get() == character; });
}

void EnemyMovementTrigger::Update() {
  const float dt = Time::deltaTime();
  // With a life of 2 and _effectTimeM at 0.75, catching goes on until _life falls below 1.5, the
  // first half second; at 0 it lasts the whole life.
  if (_life >= _startingLife * _effectTimeM) {
    Vector3 centre = transform()->position();
    // Flattened before the offset is added, so an offset in z still counts.
    if (_zeroZ) centre.z = 0.0f;
    centre += offset;
    const int32_t mask = LayerMasks::Enemy | (triggerWithPlayerToo ? LayerMasks::Player : 0);
    Physics::OverlapSphere(centre, range, _overlaps, mask, QueryTriggerInteraction::Ignore);
    bool caughtSome = false;
    for (Collider* c : _overlaps) {
      CharacterMovement* character = c->GetComponentInParent<CharacterMovement>();
      if (character && Catches(character, c)) {
        Catch(character);
        caughtSome = true;
      }
    }
    if (canClearAlreadyHit && !_alreadyHitCharacters.empty()) {
      // Someone already caught who stays inside is normally no new catch, so the counter runs on
      // and they can be caught again after a little over 0.6 seconds. The whole list is cleared at
      // once.
      clearCounter = caughtSome ? 0.0f : clearCounter + dt;
      if (clearCounter > kForgetAfter) {
        _alreadyHitCharacters.clear();
        clearCounter = 0.0f;
      }
    }
  }
  if (_growFromTiny) {
    Transform* t = transform();
    // Closes 5 * dt of the remaining gap each frame: at 0.02 seconds the scale goes from 0.1 to
    // 0.19 of full size, then grows more slowly.
    t->SetLocalScale(Vector3::Lerp(t->localScale(), originalSize, 5.0f * dt));
  }
  _life -= dt;
  if (_life > 0.0f) return;
  // ShrinkAfterTime takes over the object's end; switching this component off stops Update from
  // coming here again.
  if (ShrinkAfterTime* shrink = _shrink.get()) {
    shrink->SetEnabled(true);
    SetEnabled(false);
  } else {
    Destroy(gameObject());
  }
}

// A pass also guarantees that the character has Health, which DealDamage uses unchecked.
// alwaysIfRunning lifts the once-only rule for a runner.
bool EnemyMovementTrigger::Catches(CharacterMovement* character, const Collider* collider) const {
  const Health* health = character->GetHealth();
  if (!health || !health->IsAlive()) return false;
  const bool running = character->IsRunning();
  if (HasCaught(character) && !(alwaysIfRunning && running)) return false;
  // Overlap alone is not enough here: the collider has to be attached to the head's own body.
  if (requireHead && (!character->Head() || collider->attachedRigidbody() != character->Head())) return false;
  if (requireRunning && !running) return false;
  // The owner's own side is never caught by its own trap (an enemy's clothes line would trip itself).
  const Unit* mine = owner.get();
  const Unit* theirs = character->GetUnit();
  // With no owner, or no unit on the character, there are no factions to compare and the character
  // is caught.
  return !(mine && theirs && mine->Faction() == theirs->Faction());
}

void EnemyMovementTrigger::Catch(CharacterMovement* character) {
  const Vector3 at = transform()->position();
  if (_damageData) DealDamage(character);
  if (_reactionState) TriggerReactionState(*character);
  if (_movementM < 1.0f)
    if (CharacterPhysics* physics = character->GetCharacterPhysics()) physics->SlowMovement(_movementM);
  _alreadyHitCharacters.emplace_back(character);
  if (_triggerSound) EffectSoundBankExtenstions::Play(_triggerSound.get(), at);
  if (_makeHeadFragile) character->HeadBecomeFragile();
  // A zero force skips Push altogether, which also leaves the height and depth locks alone.
  if (_addForce != Vector3::zero) Push(character);
  if (_addXTorque != 0.0f && !character->IsWalkingOnXZPlane())
    if (Rigidbody* torso = character->Torso())
      AddTorqueForTime::AddTorque(torso->gameObject(), AddTorqueForTime::kAxisZ, _addXTorque, 0.3f, 0.0f);
}

// The damage is the owner's: its bonus, facing and player number scale it, so a trap without an
// owner skips this step (the catch's other effects still happen).
void EnemyMovementTrigger::DealDamage(CharacterMovement* character) {
  DamageData* kind = _damageData.get();
  Unit* dealerUnit = owner.get();
  CharacterMovement* dealer = dealerUnit ? dealerUnit->Movement() : nullptr;
  if (!dealer) {
    // Warns once per trap, not at each catch.
    if (!_saidNoOwner) Debug::LogWarning("trap " + gameObject()->name() + " has damage but no owner: no damage dealt");
    _saidNoOwner = true;
    return;
  }
  Debug::LogDebug("Damage from trap ");
  const int facing = dealer->FacingDirection() < 0 ? -1 : 1;
  ComboManager* combos = ComboManager::Instance();
  const bool countsForHero = kind->isHeroDamage && combos;
  const PlayerInput* input = dealerUnit->GetPlayerInput();
  // p is 0 when the damage isn't counted for a hero or the dealer has no PlayerInput.
  const int p = countsForHero && input ? input->PlayerNumber() : 0;
  float amount = kind->GetDamage(dealer->DamageBonus(), p);
  if (countsForHero) amount += static_cast<float>(dealer->GetExtraDamage());
  Damage d(dealerUnit, amount, kind->damageType, character->Torso(), transform()->position(),
           kind->GetExtraForce(facing, facing, p), nullptr, kind->explosionForce, kind);
  character->GetHealth()->TakeDamage(d);
  dealer->HasDealtDamageTo(character->GetHealth());
  if (countsForHero)
    if (ComboCounter* counter = combos->Counter(p)) counter->IncreaseComboCount(1);
  if (auto* timeManager = TimeManager::Instance(); timeManager && kind->causeStutter) timeManager->Stutter();
}

void EnemyMovementTrigger::Push(CharacterMovement* character) {
  Debug::LogDebug("Add force!");
  if (character->IsWalkingOnXZPlane()) {
    // Towards the far side when the trap lies a unit or more deeper than the character.
    const float e = transform()->position().z - character->Position().z < 1.0f ? -1.0f : 1.0f;
    // Both locks go first, as they could hold the torso against the y and z parts of the push.
    character->ReleaseTorsoHeightLock();
    if (LockTorsoHeight* lock = character->GetLockTorsoHeight()) lock->ReleaseZLock();
    // Here x is not turned by facing. A trap at the character's own depth gives e = -1, so a z
    // force of 4 pushes by -4.
    character->AddVelocityToAllBodies(Vector3(_addForce.x, _addForce.y, e * _addForce.z));
    Debug::LogDebug("Add force " + TextForm::Float(e * _addForce.z));
    return;
  }
  // x counts along the character's own facing: -3 on one facing left becomes 3, a push backwards.
  const float facing = character->FacingDirection() < 0 ? -1.0f : 1.0f;
  character->AddVelocityToAllBodies(Vector3(_addForce.x * facing, _addForce.y, _addForce.z));
}

void EnemyMovementTrigger::TriggerReactionState(CharacterMovement& character) {
  if (!character.CanBeInterruptedByDamage()) return;
  if (CharacterMovementState* state = CalculateReactionState(character)) character.PlayMovementState(state, true, -1);
}

CharacterMovementState* EnemyMovementTrigger::CalculateReactionState(CharacterMovement& character) const {
  CharacterMovementState* reaction = _reactionState.get();
  if (!reaction) return nullptr;
  // The first condition that fails decides, and later ones aren't looked at. If it names an
  // alternate state, that is returned; if not, the reaction is returned anyway, so a condition
  // without an alternate blocks nothing.
  for (const MovementStateCondition& condition : reaction->Conditions()) {
    if (condition.Evaluate(character)) continue;
    if (CharacterMovementState* alternate = condition.alternateState.get()) {
      Debug::LogDebug("Trigger alternate state " + alternate->name());
      return alternate;
    }
    return reaction;
  }
  return reaction;
}
