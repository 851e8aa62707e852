// The elevator's ride to the next level, the start-of-run arrival and the return of a lost player.
#include <string>

#include "building/CustomGameManager.h"
#include "building/Elevator.h"
#include "building/FloorHolder.h"
#include "building/LevelGenerator.h"
#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Health.h"
#include "core/routines/CoroutineUtils.h"
#include "engine/base/Debug.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "flow/GameOverUI.h"
#include "progression/DataManager.h"
#include "progression/GameProgressManager.h"
#include "progression/MoveManager.h"
#include "progression/OfficeArchitype.h"
#include "progression/PartHeroItem.h"
#include "progression/PartItemManager.h"

namespace {
// Elevator insides lie this deep; riders stand there while the doors are shut.
constexpr float kInsideDepth = 3.0f;

Quaternion FacingTheCamera() { return Quaternion::Euler(0, 180, 0); }

void ConsiderGrowing() {
  if (auto* generator = LevelGenerator::Instance()) generator->ConsiderAlteringLevel();
}

// Puts the whole body inside an elevator at `at`, facing the camera and still. The balance target
// comes along: left where the body was, it would walk the body back there.
void TeleportInside(CharacterMovement* character, Vector3 at) {
  CharacterPhysics* body = character->GetCharacterPhysics();
  if (!body) return;
  body->TeleportToPosition(FacingTheCamera(), at, true);
  body->SetLegCorrection(true, at.x);
}

// Moves the whole body by `depth` along z (into or out of an elevator).
void MoveInDepth(CharacterMovement* character, float depth) {
  if (CharacterPhysics* body = character->GetCharacterPhysics()) body->TeleportPosition(Vector3(0, 0, depth), true);
}

// The run's level, moves, health bonus and run state, saved as a ride begins.
void SaveTheRun() {
  DataManager::SetCurrentLevel(DataManager::CurrentLevel() + 1);
  if (DataManager* data = DataManager::Instance())
    if (const MoveManager* moves = MoveManager::Instance())
      if (const MoveListObject* list = moves->GetMoveList(0)) data->CaculatorData(*list);
  if (const PartItemManager* looks = PartItemManager::Instance();
      looks && !looks->listPartHeroItem.empty() && looks->listPartHeroItem.front())
    if (const OfficeArchitype* archetype = looks->listPartHeroItem.front()->officeArchitype.get())
      archetype->SaveHealth();
  if (auto* progress = GameProgressManager::Instance()) progress->SaveProgress();
}
}  // namespace

void Elevator::ConsiderBecomingHighest() {
  const Elevator* highest = HighestElevator();
  if (highest && transform()->position().y <= highest->transform()->position().y) return;
  SetHighestElevator(this);
  Debug::Log("This is the new highest eleavtor" + gameObject()->name());
}

void Elevator::StepOut(CharacterMovement* character) {
  if (!character) return;
  MoveInDepth(character, -kInsideDepth);
  character->PlayIdleState();
  character->SetEnabled(true);
}

void Elevator::AfterUse() const {
  for (const Ref<GameObject>& go : _activateAfterUse)
    if (go) go->SetActive(true);
  for (const Ref<GameObject>& go : _setTagToIgnoreAfterUse)
    if (go) go->SetTag("Ignore");
  if (auto* ui = GameOverUI::Instance()) ui->AlarmBoss();
}

void Elevator::TriggerElevatorTranstion(const std::vector<Ref<CharacterMovement>>& characters, float delay) {
  // A second ride would raise and save the level again and carry the riders two floors.
  if (IsRiding()) {
    Debug::LogError("Why has this been called twice?");
    return;
  }
  _currentRoutine = Routines::Start(ElevatorTransitionRoutine(characters, delay), this);
}

Routine Elevator::ElevatorTransitionRoutine(std::vector<Ref<CharacterMovement>> characters, float delay) {
  SaveTheRun();
  const std::vector<Ref<CharacterMovement>> riders = characters;
  const float n = static_cast<float>(riders.size());
  co_yield WaitForSeconds{delay * 0.5f};
  co_yield WaitForSeconds{delay * 0.5f};
  if (_isLevelExit) {
    _nextScene.Load(LoadSceneMode::Single);
    co_return;
  }
  // The revival of a fallen co-op partner in this elevator comes with the players' spawning.
  const Ref<Elevator> destination = _otherElevator;
  if (!destination) {
    Debug::LogError("elevator " + gameObject()->name() + " leads nowhere: the riders step out here");
    for (const Ref<CharacterMovement>& rider : riders) StepOut(rider.get());
    co_return;
  }
  for (const Ref<CharacterMovement>& rider : riders) {
    CharacterMovement* c = rider.get();
    if (!c) continue;
    Vector3 at = destination->transform()->position();
    at.z = kInsideDepth;
    at.x += static_cast<float>(c->PlayerNumber()) - (n - 1.0f) * 0.5f;
    TeleportInside(c, at);
    c->CalculateFloor();
    // The body's centre of mass follows the teleport only at the next physics step; its floor is
    // the destination's from now on.
    c->ForceCalculateFloor();
    ConsiderGrowing();
    if (c->IsHero()) destination->ConsiderBecomingHighest();
  }
  ConsiderGrowing();
  // The floor-cleared panel stops game time, so the waits below end only once it is closed.
  if (auto* ui = GameOverUI::Instance()) ui->GameWin();
  if (auto* custom = CustomGameManager::Instance()) custom->OnNextFloorEntered();
  if (!destination) co_return;
  if (_isSlowElevatorForIntro) {
    SetHighestElevator(destination.get());
    co_yield WaitForSeconds{1.5f};
    if (destination) destination->PlayOpenSound();
  }
  if (destination) destination->OpenDoorsForDuration(1.5f, true);
  co_yield WaitForSeconds{0.5f};
  for (const Ref<CharacterMovement>& rider : riders) StepOut(rider.get());
  AfterUse();
}

Routine Elevator::ElevatorTransitionRoutineStartGame(float delay) {
  co_yield WaitForSeconds{delay * 0.5f};
  co_yield WaitForSeconds{delay * 0.5f};
  const UnitManager* units = UnitManager::Instance();
  const Unit* heroUnit = units ? units->GetHero() : nullptr;
  const Ref<CharacterMovement> hero(heroUnit ? heroUnit->Movement() : nullptr);
  if (!hero) co_return;
  Vector3 at = transform()->position();
  at.z = kInsideDepth;
  at.x += static_cast<float>(hero->PlayerNumber()) - 0.1f;
  // Held inside until the doors have opened.
  hero->SetEnabled(false);
  TeleportInside(hero.get(), at);
  hero->CalculateFloor();
  ConsiderGrowing();
  ConsiderBecomingHighest();
  // As in the ride: the floor of the arrival, not of the centre of mass left behind.
  hero->ForceCalculateFloor();
  ConsiderGrowing();
  if (auto* custom = CustomGameManager::Instance()) custom->OnNextFloorEntered();
  if (_isSlowElevatorForIntro) {
    SetHighestElevator(this);
    co_yield WaitForSeconds{1.0f};
    PlayOpenSound();
  }
  OpenDoorsForDuration(1.0f, true);
  co_yield WaitForSeconds{0.5f};
  StepOut(hero.get());
  AfterUse();
}

void Elevator::TeleportToHighestElevator(CharacterMovement* character) {
  Elevator* highest = HighestElevator();
  if (!character || !highest) return;
  character->SetEnabled(false);
  if (Health* health = character->GetHealth()) health->RemoveEmbeddedObjects();
  Vector3 at = highest->transform()->position();
  at.z = kInsideDepth;
  TeleportInside(character, at);
  character->PlayIdleState();
  highest->OpenDoorsForDuration(2.5f, true);
  CoroutineUtils::StartCoroutine(HelpCharacterExitElevator(Ref<CharacterMovement>(character)));
}

Routine Elevator::HelpCharacterExitElevator(Ref<CharacterMovement> character) {
  co_yield WaitForSeconds{0.5f};
  StepOut(character.get());
}
