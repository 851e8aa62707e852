/*
 * Periodically tests whether its character is lost and, if so, returns it through the highest
 * elevator. IsLost makes the decision from the camera's bounds, the character's fall and the
 * elevator's height. ReturnToHighestElevator is static and makes no such test, so other code can
 * use it to return a character on demand.
 */
#include "building/TeleportPlayerToHighestElevator.h"

#include <string>

#include "building/Elevator.h"
#include "character/CharacterMovement.h"
#include "character/LayerMasks.h"
#include "combat/Health.h"
#include "engine/base/Debug.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "flow/VictoryScreen.h"
#include "presentation/CameraManager.h"

CO_REGISTER(TeleportPlayerToHighestElevator, Behaviour) {}

void TeleportPlayerToHighestElevator::Awake() {
  _checkCounter = Random::Range(0.0f, 0.15f);
  _character = Ref<CharacterMovement>(GetComponent<CharacterMovement>());
  _health = Ref<Health>(GetComponent<Health>());
}

void TeleportPlayerToHighestElevator::ReturnToHighestElevator(CharacterMovement* character,
                                                              const std::string& objectName) {
  if (!character || !character->Torso()) return;
  const int32_t otherSide = character->IsHero() ? LayerMasks::Enemy : LayerMasks::Player;
  for (Collider* hit : Physics::OverlapSphere(character->Torso()->worldCenterOfMass(), 1.6f, otherSide)) {
    CharacterMovement* holder = hit->GetComponentInParent<CharacterMovement>();
    // Applies to each character found in range, whether or not it was holding this one; grips are
    // dropped before the move.
    if (holder && holder != character) holder->ReleaseGrab(false);
  }
  Debug::Log("Teleport back " + objectName);
  Elevator::TeleportToHighestElevator(character);
}

// Without a character, a camera or an elevator higher up, the answer is no.
bool TeleportPlayerToHighestElevator::IsLost() const {
  const CharacterMovement* c = _character.get();
  const CameraManager* camera = CameraManager::Instance();
  if (!c || !camera) return false;
  const Vector3 p = c->Position();
  // With MinY at 20, a height of 18.5 still takes the stricter sideways test, while 17 skips it.
  if (p.y >= camera->MinY() - 2.0f) {
    // Still level with the view: lost only when well off its side, below its top and falling far.
    if (camera->IsOnScreen(p, 2.0f, 2.0f) || p.y >= camera->MaxY() || !c->IsInAir(6.0f, 0.0f)) return false;
  }
  // Within this much wider margin a player must also be falling or in the air, so one standing
  // just below the view is left alone. Further out, position alone decides.
  if (camera->IsOnScreen(p, 100.0f, 2.0f)) {
    const Rigidbody* torso = c->Torso();
    const bool fallingFast = torso && torso->velocity().y < -13.0f;
    if (!fallingFast && !c->IsInAir(4.0f, 0.0f)) return false;
  }
  // The return must lead upwards; a player at or above the highest elevator stays put.
  const Elevator* highest = Elevator::HighestElevator();
  return highest && highest->transform()->position().y > p.y;
}

void TeleportPlayerToHighestElevator::Update() {
  _checkCounter += Time::deltaTime();
  if (_checkCounter < 0.1f) return;
  _checkCounter -= 0.15f;
  const VictoryScreen* victory = VictoryScreen::Instance();
  // Death or a won game switches the checks off, and nothing here turns them on again.
  if (!_character || !_character->IsAlive() || (victory && victory->IsGameWon())) {
    SetEnabled(false);
    return;
  }
  if (!IsLost()) return;
  ReturnToHighestElevator(_character.get(), gameObject()->name());
  _checkCounter -= 2.0f;
}
