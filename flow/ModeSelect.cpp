/*
 * Works out each frame which living players stand in the door's box and turns that into headings,
 * lights and the hub's current mode. Update rebuilds the list of characters inside first, because
 * IsTriggered and EveryPlayerInside both read it. Start settles the lock from saved preferences
 * and adds the door to the hub's list.
 */
#include "flow/ModeSelect.h"

#include <algorithm>

#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "flow/GameModeSceneManager.h"
#include "flow/PlayerManager.h"
#include "progression/UnlockManager.h"

CO_REGISTER(ModeSelect, Behaviour) {}

void ModeSelect::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_lights", _lights);
  v.Field("_lightMaterials", _lightMaterials);
  v.Field("_headingObjects", _headingObjects);
  v.Field("_useText", _useText);
  v.Field("_nextScene", _nextScene);
  v.Field("_volume", _volume);
  v.Field("_isLocked", _isLocked);
  v.Field("_isStartUpMode", _isStartUpMode);
}

void ModeSelect::Start() {
  if (const Transform* lights = _lights.get())
    for (Renderer* r : lights->GetComponentsInChildren<Renderer>()) _lightRenders.emplace_back(r);
  // The door's own collider stands in when no volume is set. With neither, RefreshInside finds
  // nobody and the door does not trigger.
  if (!_volume) _volume = Ref<BoxCollider>(GetComponent<BoxCollider>());
  if (auto* hub = GameModeSceneManager::Instance()) {
    _gameModeManager = Ref<GameModeSceneManager>(hub);
    hub->modeSelects.emplace_back(this);
  }
  // Only a start-up door takes its lock from the saved preferences. The others keep the value of
  // their `_isLocked` field.
  if (_isStartUpMode) {
    if (PlayerPrefs::HasKey(UnlockManager::hasUnlockedCustomGameKey) &&
        PlayerPrefs::GetInt(UnlockManager::hasUnlockedCustomGameKey) != 0) {
      _isLocked = false;
    } else {
      _isLocked = true;
      if (PlayerPrefs::GetInt("Archetype_Unlock_Conservative") > 0) {
        // The editor opens for good, as six bosses would open it.
        if (auto* unlocks = UnlockManager::Instance()) unlocks->TryUnlockCustomGame(6);
        else PlayerPrefs::SetInt(UnlockManager::hasUnlockedCustomGameKey, 1);
        _isLocked = false;
      }
    }
  }
  // Called for its effect on the look: nobody has been listed yet, so the door starts out drawn as
  // empty.
  IsTriggered();
}

void ModeSelect::RefreshInside() {
  // Cleared before the early return, so a missing volume or player manager means nobody inside,
  // not last frame's characters.
  _charactersTryingToCollect.clear();
  const BoxCollider* volume = _volume.get();
  const PlayerManager* players = PlayerManager::Instance();
  if (!volume || !players) return;
  const Bounds box = volume->bounds();
  for (const Ref<Unit>& unit : players->players) {
    CharacterMovement* movement = unit ? unit->Movement() : nullptr;
    const Rigidbody* torso = movement ? movement->Torso() : nullptr;
    // A dead player is not listed, but EveryPlayerInside still asks for them and so reports false.
    if (!torso || !unit->IsAlive()) continue;
    Vector3 at = torso->transform()->position();
    at.z = box.center.z;  // the door's depth does not matter, only where along the hall
    if (box.Contains(at)) _charactersTryingToCollect.emplace_back(movement);
  }
}

bool ModeSelect::EveryPlayerInside() const {
  const PlayerManager* players = PlayerManager::Instance();
  // No registered players must not pass as everyone being inside.
  if (!players || players->players.empty()) return false;
  for (const Ref<Unit>& unit : players->players) {
    if (!unit) continue;
    CharacterMovement* m = unit->Movement();
    // Empty slots are skipped, and each remaining player must be in the list. With two registered
    // and one inside, the answer is false.
    if (std::none_of(_charactersTryingToCollect.begin(), _charactersTryingToCollect.end(),
                     [m](const Ref<CharacterMovement>& c) { return c.get() == m; }))
      return false;
  }
  return true;
}

// Redraws the look from the current list and leaves the list and the lock alone, so ModeTrigger
// can call it as well as Update.
bool ModeSelect::IsTriggered() {
  const bool someone = !_charactersTryingToCollect.empty();
  auto heading = [this](size_t i, bool on) {
    if (i < _headingObjects.size() && _headingObjects[i]) _headingObjects[i]->SetActive(on);
  };
  auto light = [this](size_t material) {
    if (material >= _lightMaterials.size() || !_lightMaterials[material]) return;
    for (const Ref<Renderer>& r : _lightRenders)
      if (r) r->SetSharedMaterial(_lightMaterials[material]);
  };
  // A locked door uses headings 2 and 3 in place of 0 and 1. Its lights and use text are not
  // touched here.
  if (_isLocked) {
    heading(0, false);
    heading(1, false);
    heading(2, !someone);
    heading(3, someone);
    return someone;
  }
  heading(0, !someone);
  heading(1, someone);
  heading(2, false);
  heading(3, false);
  // The use text waits for all players, while headings and lights react to the first one to step
  // in.
  if (Transform* use = _useText.get()) use->gameObject()->SetActive(someone && EveryPlayerInside());
  light(someone ? 1 : 0);
  return someone;
}

const SceneReference& ModeSelect::NextScene() const {
  // An empty reference with static lifetime, so there is something to return by reference when the
  // door has no scenes.
  static const SceneReference kNone;
  if (_nextScene.empty()) return kNone;
  const PlayerManager* players = PlayerManager::Instance();
  // A missing manager counts as one player. Scenes {A, B} give A for one player and B for two,
  // while {A} alone gives A for both.
  const size_t registered = players ? players->players.size() : 1;
  if (_nextScene.size() < 2 || registered < 2) return _nextScene[0];
  return _nextScene[1];
}

void ModeSelect::AddCurrentMode() {
  if (GameModeSceneManager* hub = _gameModeManager.get()) hub->currentMode = Ref<ModeSelect>(this);
}

void ModeSelect::Update() {
  RefreshInside();
  // IsTriggered comes first because it also redraws the door. Behind the lock test it would be
  // skipped, and a locked door's headings would stop changing.
  if (IsTriggered() && EveryPlayerInside() && !_isLocked) AddCurrentMode();
}
