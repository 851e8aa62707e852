/*
 * Gathers the characters standing in an elevator and, once as many are inside as there are
 * players, hands them over as riders. Registration and removal edit one list, ReadyForCollection
 * only compares counts from it, and Collect empties it. Collect does not repeat the count check,
 * so readiness has to be asked before it is called.
 */
#include "building/ElevatorEnterTrigger.h"

#include <algorithm>

#include "building/Elevator.h"
#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "combat/Health.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "flow/PlayerManager.h"

CO_REGISTER(ElevatorEnterTrigger, Behaviour) {}

void ElevatorEnterTrigger::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_elevator", _elevator);
}

void ElevatorEnterTrigger::AddToListOfCollectingCharacters(CharacterMovement* character) {
  const Ref<CharacterMovement> c(character);
  if (character && std::find(_charactersTryingToCollect.begin(), _charactersTryingToCollect.end(), c) ==
                       _charactersTryingToCollect.end())
    _charactersTryingToCollect.push_back(c);
}

void ElevatorEnterTrigger::RemoveFromListOfCollectingCharacters(CharacterMovement* character) {
  // Entries whose reference has gone null are dropped along with the character, so the list tidies
  // itself on each removal.
  std::erase_if(_charactersTryingToCollect,
                [character](const Ref<CharacterMovement>& c) { return !c || c.get() == character; });
}

const std::vector<Ref<CharacterMovement>>& ElevatorEnterTrigger::ListOfCollectingCharacters(
    CharacterMovement* character) {
  AddToListOfCollectingCharacters(character);
  return _charactersTryingToCollect;
}

bool ElevatorEnterTrigger::ReadyForCollection() {
  const PlayerManager* players = PlayerManager::Instance();
  if (!players) return false;
  size_t living = 0;
  for (const Ref<Unit>& unit : players->players)
    if (unit) living++;
  // Null entries are left out on both sides. With two players and one inside, 1 == 2 keeps the
  // doors open; the `inside > 0` test stops 0 == 0 from starting a ride with nobody in it.
  size_t inside = 0;
  for (const Ref<CharacterMovement>& c : _charactersTryingToCollect)
    if (c) inside++;
  return inside > 0 && inside == living;
}

void ElevatorEnterTrigger::Collect(CharacterMovement*) {
  if (!_elevator) return;
  _elevator->CloseDoors(1.0f);
  _elevator->ResetMaterials();
  const float x = transform()->position().x;
  std::vector<Ref<CharacterMovement>> riders;
  for (const Ref<CharacterMovement>& rider : _charactersTryingToCollect) {
    CharacterMovement* c = rider.get();
    if (!c) continue;
    riders.push_back(rider);
    if (CharacterPhysics* body = c->GetCharacterPhysics()) body->TeleportPosition(Vector3(0, 0, 3.0f), true);
    if (Health* health = c->GetHealth()) health->RemoveEmbeddedObjects();
    c->PlayIdleState();
    c->SetEnabled(false);
    // The balance target moves to the trigger's x, otherwise it could pull the body back to where
    // the rider stood.
    if (CharacterPhysics* body = c->GetCharacterPhysics()) body->SetLegCorrection(true, x);
  }
  // The ride's routine keeps its own copy of the riders, so the list can be cleared straight
  // after.
  _elevator->TriggerElevatorTranstion(riders, 1.2f);
  _charactersTryingToCollect.clear();
  gameObject()->SetActive(false);
}
