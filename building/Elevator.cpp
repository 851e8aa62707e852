// The elevator's doors, glow and first frame.
#include "building/Elevator.h"

#include <algorithm>

#include "building/DelayedSpawnEnemies.h"
#include "building/FloorHolder.h"
#include "character/UnitManager.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "progression/DataManager.h"
#include "progression/Experience.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(Elevator, Behaviour) {}
CO_RESET_STATICS(Elevator) { _highestElevatorReached = nullptr; }

namespace {
// How far each door slides open, in the elevator's own units.
constexpr float kDoorTravel = 1.4f;
}  // namespace

void Elevator::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("doors", doors);
  v.Field("_floorCheckOffset", _floorCheckOffset);
  v.Field("_becomeExitWhenAllEnemiesDead", _becomeExitWhenAllEnemiesDead);
  v.Field("_becomeOpenWhenStartGame", _becomeOpenWhenStartGame);
  v.Field("_enterElevatorTrigger", _enterElevatorTrigger);
  v.Field("_materialStrongGlow", _materialStrongGlow);
  v.Field("_rendererStrongGlow", _rendererStrongGlow);
  v.Field("_materialMildGlow", _materialMildGlow);
  v.Field("_rendererMildGlow", _rendererMildGlow);
  v.Field("_activateAfterUse", _activateAfterUse);
  v.Field("_setTagToIgnoreAfterUse", _setTagToIgnoreAfterUse);
  v.Field("_openGlow", _openGlow);
  v.Field("_openDoorSound", _openDoorSound);
  v.Field("_closeDoorSound", _closeDoorSound);
  v.Field("_becomeHighestElevator", _becomeHighestElevator);
  v.Field("_isSlowElevatorForIntro", _isSlowElevatorForIntro);
  v.Field("_interiorWalls", _interiorWalls);
  v.Field("_glowMaterial", _glowMaterial);
  v.Field("_noGlowMaterial", _noGlowMaterial);
}

// An elevator without a floor holder also yields -1000, which ranks it below any real floor.
int Elevator::HighestFloor() {
  const Elevator* e = HighestElevator();
  const FloorHolder* floor = e ? e->GetFloorHolder() : nullptr;
  return floor ? floor->FloorNumber() : -1000;
}

Transform* Elevator::Door(int i) const {
  if (i < 0 || static_cast<size_t>(i) >= doors.size()) return nullptr;
  return doors[static_cast<size_t>(i)].get();
}

bool Elevator::IsEnterable() const { return _enterElevatorTrigger && _enterElevatorTrigger->activeSelf(); }

void Elevator::AssignFloorHolder(FloorHolder* holder) { _floorHolder = Ref<FloorHolder>(holder); }

// The order matters: the trigger and glow are switched off and the normal material is captured
// before BecomeLevelExit may run at the end, since that call switches both on and replaces the
// frame's material.
void Elevator::Start() {
  doorOriginalPos.clear();
  for (const Ref<Transform>& door : doors) {
    // A missing door still gets an entry, so that doorOriginalPos keeps the same indices as doors.
    const Vector3 p = door ? door->localPosition() : Vector3::zero;
    doorOriginalPos.emplace_back(p.x, p.y);
  }
  SetEnterTriggerActive(false);
  // Any elevator of the run may become the level's exit.
  if (DataManager::SceneKind() == CurrentScence::GamePlay)
    if (auto* xp = Experience::Instance()) xp->RegisterElevator(this);
  // The first renderer present supplies the material that ResetMaterials later puts on both the
  // strong and the mild glow renderers. If there is none, normalMaterial stays null and
  // SetMaterial ignores it.
  for (const Ref<Renderer>& r : _rendererStrongGlow) {
    if (!r) continue;
    normalMaterial = r->sharedMaterial();
    break;
  }
  if (_openGlow) _openGlow->SetEnabled(false);
  if (_becomeHighestElevator) SetHighestElevator(this);
  _delayedEnemies = Ref<DelayedSpawnEnemies>(GetComponentInParent<DelayedSpawnEnemies>(true));
  // Without a holder among the parents, one given earlier through AssignFloorHolder is kept.
  if (FloorHolder* holder = GetComponentInParent<FloorHolder>(true)) _floorHolder = Ref<FloorHolder>(holder);
  if (_becomeOpenWhenStartGame) BecomeLevelExit();
}

// Without an Experience instance the elevator still opens, with a default SceneReference as its
// next scene.
void Elevator::BecomeLevelExit() {
  const Experience* xp = Experience::Instance();
  OpenLevelEndElevator(xp ? xp->NextScene() : SceneReference());
}

void Elevator::CheckForAllEnemiesDead() {
  // DelayElevator refills this to 1.2 s, so a spawner that calls it every frame keeps the check
  // from getting any further.
  if (_delayBeforeCheckingEnemies > 0.0f) {
    _delayBeforeCheckingEnemies -= Time::deltaTime();
    return;
  }
  // _isLevelExit becomes true in OpenLevelEndElevator, which stops this check from opening the
  // exit a second time.
  if (!_becomeExitWhenAllEnemiesDead || _isLevelExit || Time::timeSinceLevelLoad() <= 0.5f) return;
  UnitManager* units = UnitManager::Instance();
  if (!units || units->NoOfEnemies() > 0) return;
  // The stored count reached zero, so it is recalculated and read again before the exit opens.
  units->CalculateNumberOfEnemies();
  if (units->NoOfEnemies() > 0) return;
  BecomeLevelExit();
  Debug::LogError("end0");
}

// Opening takes precedence over closing. With both flags set, the doors open fully, the close
// delay then runs, and _doorCounter starts again from 0 for the way back.
void Elevator::Update() {
  CheckForAllEnemiesDead();
  const float dt = Time::deltaTime();
  if (_openingDoors) {
    // The counter is the travelled fraction, from 0 to 1: a frame of 0.1 s adds 0.2, which moves
    // each door 0.28 units.
    _doorCounter = std::min(1.0f, _doorCounter + 2.0f * dt);
    SetDoorOffset(kDoorTravel * _doorCounter);
    if (_doorCounter >= 1.0f) {
      _doorCounter = 0.0f;
      _openingDoors = false;
    }
  }
  if (_openingDoors || !_closingDoors) return;
  // The frame in which the delay runs out plays the sound and also starts moving the doors.
  if (_doorCloseDelay > 0.0f) {
    _doorCloseDelay -= dt;
    if (_doorCloseDelay > 0.0f) return;
    PlayCloseSound();
  }
  _doorCounter = std::min(1.0f, _doorCounter + 2.0f * dt);
  SetDoorOffset(kDoorTravel * (1.0f - _doorCounter));
  if (_doorCounter >= 1.0f) {
    // The glow and frame materials last until the doors have fully shut, so a closing elevator
    // still looks lit.
    if (_openGlow) _openGlow->SetEnabled(false);
    ResetMaterials();
    _doorsAreActuallyClosed = true;
    _closingDoors = false;
    _doorCounter = 0.0f;
  }
}

void Elevator::SetDoorOffset(float offset) {
  for (size_t i = 0; i < doors.size() && i < doorOriginalPos.size() && i < 2; i++) {
    Transform* door = doors[i].get();
    if (!door) continue;
    const float side = i == 0 ? -1.0f : 1.0f;
    Vector3 p = door->localPosition();
    // Offsets are measured from the stored rest position, not the current one, so errors don't
    // build up over frames. At full travel, doors resting at x = -1 and 1 stand at -2.4 and 2.4.
    p.x = doorOriginalPos[i].x + side * offset;
    p.y = doorOriginalPos[i].y;
    door->SetLocalPosition(p);
  }
}

void Elevator::SetEnterTriggerActive(bool on) const {
  if (_enterElevatorTrigger) _enterElevatorTrigger->SetActive(on);
}

void Elevator::PlayOpenSound() const {
  if (_openDoorSound) EffectSoundBankExtenstions::Play(_openDoorSound.get(), transform()->position());
}

void Elevator::PlayCloseSound() const {
  if (_closeDoorSound) EffectSoundBankExtenstions::Play(_closeDoorSound.get(), transform()->position());
}

// Clears any pending close, so the doors stay open until one of the close calls is made.
void Elevator::HoldDoorsOpen(bool isPlayer) {
  // Tested before the flags change below, because IsClosed would be false afterwards. Doors that
  // are already open or moving make no sound.
  if (IsClosed()) PlayOpenSound();
  SetInteriorGlow(isPlayer);
  _openingDoors = true;
  _closingDoors = false;
  _doorCounter = 0.0f;
  _doorCloseDelay = 0.0f;
  // Cleared at once rather than when the doors move, so IsClosed is already false for
  // ElevatorController, which forgets an open elevator once it reports closed.
  _doorsAreActuallyClosed = false;
}

void Elevator::OpenDoorsForDuration(float duration, bool) {
  SetInteriorGlow(false);
  PlayOpenSound();
  _openingDoors = true;
  // Both flags are set on purpose: Update finishes the opening first, then waits out the duration.
  // A duration of 2 takes about 3 s in all, with half a second for each movement.
  _closingDoors = true;
  _doorCounter = 0.0f;
  _doorCloseDelay = duration;
  _doorsAreActuallyClosed = false;
}

void Elevator::CloseDoors(float delay) {
  _closingDoors = true;
  _openingDoors = false;
  _doorCounter = 0.0f;
  _doorCloseDelay = delay;
}

void Elevator::CloseDoorsImmediate() {
  if (IsClosed()) return;
  // Switched off before the doors move, so that IsEnterable is false throughout the closing.
  SetEnterTriggerActive(false);
  if (!_closingDoors) PlayCloseSound();
  _closingDoors = true;
  _openingDoors = false;
  _doorCounter = 0.0f;
}

void Elevator::SetMaterial(const std::vector<Ref<Renderer>>& renderers,
                           const std::shared_ptr<Material>& material) const {
  if (!material) return;
  for (const Ref<Renderer>& r : renderers)
    if (r) r->SetSharedMaterial(material);
}

void Elevator::ResetMaterials() {
  SetMaterial(_rendererStrongGlow, normalMaterial);
  SetMaterial(_rendererMildGlow, normalMaterial);
}

void Elevator::SetInteriorGlow(bool on) { SetMaterial(_interiorWalls, on ? _glowMaterial : _noGlowMaterial); }

// HoldDoorsOpen only moves the doors and lights the interior; the enter trigger and frame glow
// added here are what let players in.
void Elevator::OpenGlowingElevator() {
  HoldDoorsOpen(true);
  SetEnterTriggerActive(true);
  if (_openGlow) _openGlow->SetEnabled(true);
  SetMaterial(_rendererStrongGlow, _materialStrongGlow);
  SetMaterial(_rendererMildGlow, _materialMildGlow);
}

void Elevator::OpenLevelEndElevator(const SceneReference& nextScene) {
  // The exit flag and scene are stored before the trigger goes live, so both are in place once the
  // elevator is enterable.
  _isLevelExit = true;
  _nextScene = nextScene;
  OpenGlowingElevator();
}

void Elevator::OpenElevatorUp(Elevator* otherElevator) {
  SetFloorUpElevator(otherElevator);
  OpenGlowingElevator();
}
