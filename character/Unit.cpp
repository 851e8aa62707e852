/*
 * Ties a fighter to the managers that list it and keeps references to its sibling components.
 * Awake registers the unit under its starting faction and remembers that faction; AssignNewFaction
 * lays a temporary one over it, which Update counts down and then replaces with the original.
 */
#include "character/Unit.h"

#include "building/Floors.h"
#include "character/CharacterColors.h"
#include "character/CharacterMovement.h"
#include "character/PlayerInput.h"
#include "character/UnitManager.h"
#include "combat/Health.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "flow/PlayerManager.h"

CO_REGISTER(Unit, Behaviour) {}

void Unit::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_factionType", _factionType);
  v.Field("_isBoss", _isBoss);
}

void Unit::Awake() {
  if (auto* units = UnitManager::Instance()) units->RegisterUnit(this);
  _character = Ref<CharacterMovement>(GetComponent<CharacterMovement>());
  _health = Ref<Health>(GetComponent<Health>());
  _playerInput = Ref<PlayerInput>(GetComponent<PlayerInput>());
  if (auto* players = PlayerManager::Instance(); players && _playerInput) players->RegisterPlayerUnit(this);
  _originalFaction = _factionType;
}

CharacterMovement* Unit::Movement() const {
  if (!_character) _character = Ref<CharacterMovement>(GetComponent<CharacterMovement>());
  return _character.get();
}

bool Unit::IsAlive() const { return !_health || _health->IsAlive(); }

Vector3 Unit::Position() const {
  // Reads the kept reference without searching, so a driver added late counts here once Movement()
  // has found it.
  CharacterMovement* m = _character.get();
  Rigidbody* torso = m ? m->Torso() : nullptr;
  return torso ? torso->worldCenterOfMass() : transform()->position();
}

int Unit::Floor() const {
  if (_character) return _character->Floor();
  return Floors::OfHeight(Position().y);
}

void Unit::AssignNewFaction(FactionType newFaction, float duration) {
  _factionType = newFaction;
  // A second switch replaces the time left, and the return is still to _originalFaction, not to
  // the faction in between.
  _factionSwitchTime = duration;
  RecolourCharacter();
}

void Unit::RecolourCharacter() {
  if (CharacterColors* colors = GetComponent<CharacterColors>()) {
    colors->AssignColors(this);
    colors->Flash();
  }
}

void Unit::Update() {
  if (_factionSwitchTime <= 0.0f) return;
  _factionSwitchTime -= Time::deltaTime();
  if (_factionSwitchTime <= 0.0f) {
    _factionType = _originalFaction;
    RecolourCharacter();
  }
}

// X() therefore gives the position as of the last LateUpdate, and 0 before the first.
void Unit::LateUpdate() { _x = Position().x; }

void Unit::Leave() {
  // While a scene is being unloaded nothing is removed.
  const Scene* s = gameObject()->scene();
  if (s && !s->isLoaded()) return;
  if (auto* units = UnitManager::Instance()) units->RemoveUnit(this);
}

// Both endings may run for one unit; the second finds it in no list and changes nothing.
void Unit::OnDisable() { Leave(); }
void Unit::OnDestroy() { Leave(); }

EnemyAI* Unit::AI() const {
  const CharacterMovement* m = Movement();
  return m ? m->AI() : nullptr;
}
