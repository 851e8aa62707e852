#include "states/EnemyMovementTrigger.h"

#include <algorithm>

#include "character/CharacterMovement.h"
#include "character/LayerMasks.h"
#include "character/Unit.h"
#include "combat/Damage.h"
#include "combat/DamageData.h"
#include "combat/Health.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "presentation/TimeManager.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(EnemyMovementTrigger, Behaviour) {}

void EnemyMovementTrigger::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("range", range);
  v.Field("offset", offset);
  v.Field("requireHead", requireHead);
  v.Field("triggerWithPlayerToo", triggerWithPlayerToo);
  v.Field("_reactionState", _reactionState);
  v.Field("_damageData", _damageData);
  v.Field("_life", _life);
  v.Field("_effectTimeM", _effectTimeM);
  v.Field("_zeroZ", _zeroZ);
  v.Field("_triggerSound", _triggerSound);
}

void EnemyMovementTrigger::Awake() {
  _startingLife = _life;
  _overlaps.reserve(16);
}

void EnemyMovementTrigger::Setup(Unit* newOwner) { owner = Ref<Unit>(newOwner); }

bool EnemyMovementTrigger::HasCaught(const CharacterMovement* character) const {
  return std::any_of(_alreadyHitCharacters.begin(), _alreadyHitCharacters.end(),
                     [&](const Ref<CharacterMovement>& c) { return c.get() == character; });
}

void EnemyMovementTrigger::Update() {
  if (_life >= _startingLife * _effectTimeM) {
    Vector3 centre = transform()->position();
    if (_zeroZ) centre.z = 0.0f;
    centre += offset;
    const int32_t mask = LayerMasks::Enemy | (triggerWithPlayerToo ? LayerMasks::Player : 0);
    Physics::OverlapSphere(centre, range, _overlaps, mask, QueryTriggerInteraction::Ignore);
    for (Collider* c : _overlaps) {
      CharacterMovement* character = c->GetComponentInParent<CharacterMovement>();
      if (character && Catches(character, c)) Catch(character);
    }
  }
  _life -= Time::deltaTime();
  if (_life <= 0.0f) Destroy(gameObject());
}

bool EnemyMovementTrigger::Catches(CharacterMovement* character, const Collider* collider) const {
  const Health* health = character->GetHealth();
  if (!health || !health->IsAlive() || HasCaught(character)) return false;
  if (requireHead && (!character->Head() || collider->attachedRigidbody() != character->Head())) return false;
  // The owner's own side is never caught by its own trap.
  const Unit* mine = owner.get();
  const Unit* theirs = character->GetUnit();
  return !(mine && theirs && mine->Faction() == theirs->Faction());
}

void EnemyMovementTrigger::Catch(CharacterMovement* character) {
  const Vector3 at = transform()->position();
  if (DamageData* kind = _damageData.get()) {
    static const std::string line = "Damage from trap ";
    Debug::Log(line);
    CharacterMovement* dealer = owner ? owner->Movement() : nullptr;
    const int player = dealer && kind->isHeroDamage ? dealer->PlayerNumber() : 0;
    const int facing = dealer && dealer->FacingDirection() < 0 ? -1 : 1;
    Damage d(owner.get(), kind->GetDamage(dealer ? dealer->DamageBonus() : 0.0f, player), kind->damageType,
             character->Torso(), at, kind->GetExtraForce(facing, facing, player), nullptr, kind->explosionForce, kind);
    character->GetHealth()->TakeDamage(d);
    if (dealer) dealer->HasDealtDamageTo(character->GetHealth());
    if (kind->causeStutter && TimeManager::HasInstance()) TimeManager::Instance()->Stutter();
  }
  if (CharacterMovementState* state = _reactionState.get())
    if (character->CanBeInterruptedByDamage()) character->PlayMovementState(state, true, -1);
  _alreadyHitCharacters.emplace_back(character);
  if (_triggerSound) EffectSoundBankExtenstions::Play(_triggerSound.get(), at);
}
