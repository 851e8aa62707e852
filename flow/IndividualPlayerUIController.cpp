#include "flow/IndividualPlayerUIController.h"

#include "character/PlayerInput.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"

CO_REGISTER(IndividualPlayerUIController, Behaviour) {}

void IndividualPlayerUIController::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_playerNumber", _playerNumber);
}

void IndividualPlayerUIController::Setup(int playerNumber) {
  _playerNumber = playerNumber;
  gameObject()->AddComponent<PlayerInput>()->SetPlayerNumber(playerNumber);
}
