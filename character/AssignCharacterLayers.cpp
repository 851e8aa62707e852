/*
 * Gathers the character's colliders into two lists at start and afterwards moves whole lists
 * between layers. StartDodging sets a timer that Update counts down, and when it runs out Update
 * ends the dodge through StopDodging.
 */
#include "character/AssignCharacterLayers.h"

#include "character/Unit.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

// Before the driver's first frame, so its first probes already skip the character's own body.
CO_REGISTER(AssignCharacterLayers, Behaviour) { t.SetExecutionOrder(-200); }

void AssignCharacterLayers::SetLayer(const std::vector<Ref<Collider>>& colliders, int layer) {
  for (const Ref<Collider>& c : colliders)
    if (c) c->gameObject()->SetLayer(layer);
}

void AssignCharacterLayers::Start() {
  _unit = Ref<Unit>(GetComponent<Unit>());
  if (_unit && _unit->Faction() == FactionType::Hero) _unitLayer = LayerMasks::kPlayerLayer;
  else if (_unit && _unit->Faction() == FactionType::Enemy) _unitLayer = LayerMasks::kEnemyLayer;
  for (Collider* c : GetComponentsInChildren<Collider>(false)) {
    // A collider tagged "Ignore" enters neither list, so dodging and fading leave its layer alone
    // too.
    if (c->gameObject()->CompareTag("Ignore")) continue;
    _allColliders.push_back(Ref<Collider>(c));
    if (c->gameObject()->layer() == LayerMasks::kFeetLayer) _footColliders.push_back(Ref<Collider>(c));
    else c->gameObject()->SetLayer(_unitLayer);
  }
}

void AssignCharacterLayers::Update() {
  if (dodgeTime <= 0.0f) return;
  dodgeTime -= Time::deltaTime();
  if (dodgeTime <= 0.0f) StopDodging();
}

void AssignCharacterLayers::StartDodging(float time) {
  dodgeTime = time;
  SetLayer(_allColliders, LayerMasks::kDodgingLayer);
}

void AssignCharacterLayers::StopDodging() {
  SetLayer(_allColliders, _unitLayer);
  // The full list holds the feet as well, so this pass has to come second to give them their own
  // layer back.
  SetLayer(_footColliders, LayerMasks::kFeetLayer);
  dodgeTime = 0.0f;
}

void AssignCharacterLayers::FadeOutOfExistence() { SetLayer(_allColliders, LayerMasks::kGroundLayer); }
