/*
 * Polls an enemy's torso position against the camera on a slow timer and switches its physics,
 * movement driver and AI off or on to match. Update gathers time and calls Check, which asks
 * CharacterPhysics whether the bodies are frozen instead of keeping a flag of its own, so that
 * answer alone picks the wake or the sleep margin.
 */
#include "character/FreezeCharacterOffScreen.h"

#include "building/EnemyAI.h"
#include "building/WaitUntilPlayerArrives.h"
#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "character/Unit.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "presentation/CameraManager.h"

CO_REGISTER(FreezeCharacterOffScreen, Behaviour) {}

void FreezeCharacterOffScreen::Start() {
  _unit = GetComponent<Unit>();
  _character = GetComponent<CharacterMovement>();
  _physics = GetComponent<CharacterPhysics>();
  _ai = GetComponent<EnemyAI>();
  _counter = Random::value();
}

void FreezeCharacterOffScreen::Update() {
  _counter += Time::deltaTime();
  // Firing above 1.1 but taking off 1.0 keeps the remainder, so later checks still come about a
  // second apart: 1.12 leaves 0.12, and 0.98 s more is needed.
  if (_counter <= 1.1f) return;
  _counter -= 1.0f;
  Check();
}

void FreezeCharacterOffScreen::Check() {
  const Unit* unit = _unit.get();
  CharacterMovement* character = _character.get();
  CharacterPhysics* physics = _physics.get();
  const CameraManager* camera = CameraManager::Instance();
  if (!unit || unit->Faction() != FactionType::Enemy || !character || !physics || !camera) return;
  const Rigidbody* torso = character->Torso();
  if (!torso) return;
  const Vector3 centre = torso->worldCenterOfMass();
  if (physics->IsFrozen()) {
    if (!camera->IsOnScreen(centre, kXBuffer, kWakeYBuffer)) return;
    physics->UnfreezeJoints();
    // A waiting enemy's AI stays off until the player arrives.
    if (_ai && !GetComponent<WaitUntilPlayerArrives>()) _ai->SetEnabled(true);
    character->SetEnabled(true);
    return;
  }
  if (camera->IsOnScreen(centre, kXBuffer, kSleepYBuffer)) return;
  physics->FreezeBodies();
  if (_ai) _ai->SetEnabled(false);
  character->SetEnabled(false);
}
