#include "character/Unit.h"

#include "engine/base/FieldVisitor.h"
#include "character/CharacterMovement.h"
#include "character/PlayerInput.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "flow/PlayerManager.h"

CO_REGISTER(Unit, Behaviour) {}

void Unit::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_factionType", _factionType);
  v.Field("_isBoss", _isBoss);
}

void Unit::Awake() {
  _originalFaction = _factionType;
  _movement = Ref<CharacterMovement>(GetComponent<CharacterMovement>());
  _playerInput = Ref<PlayerInput>(GetComponent<PlayerInput>());
  if (_playerInput && PlayerManager::HasInstance()) PlayerManager::Instance()->RegisterPlayerUnit(this);
}

Vector3 Unit::Position() const {
  CharacterMovement* m = _movement.get();
  Rigidbody* torso = m ? m->Torso() : nullptr;
  return torso ? torso->worldCenterOfMass() : transform()->position();
}

void Unit::LateUpdate() { _x = Position().x; }
