/*
 * Keeps the list of living heroes apart from totalPlayers, the number of players who belong in the
 * run. Heroes enter through RegisterPlayerUnit and leave through RemovePlayer, which does not
 * lower totalPlayers; SpawnPlayer sees the gap and fills it. DressPlayer and AssignMoves read the
 * player number from the hero's input, so a hero made here gets its number first and then its look
 * and moves.
 */
#include "flow/PlayerManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "building/Elevator.h"
#include "building/FloorHolder.h"
#include "building/LevelGenerator.h"
#include "character/CharacterColors.h"
#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "combat/Health.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "presentation/EffectsController.h"
#include "progression/DataManager.h"
#include "progression/GameProgressManager.h"
#include "progression/MoveListObject.h"
#include "progression/MoveManager.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(PlayerManager, SingletonBehaviour<PlayerManager>) {}

void PlayerManager::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("totalPlayers", totalPlayers);
  v.Field("isGameModeScreen", isGameModeScreen);
  v.Field("heroPrefab", heroPrefab);
  v.Field("playerUI", playerUI);
  v.Field("startingMoves", startingMoves);
  v.Field("secondPlayerMaterial", secondPlayerMaterial);
  v.Field("secondPlayerTieMaterial", secondPlayerTieMaterial);
  v.Field("secondPlayerWeaponMaterial", secondPlayerWeaponMaterial);
}

void PlayerManager::Start() { SetUpPlayers(); }

void PlayerManager::SetUpPlayers() {
  const GameState* state = GameProgressManager::CurrentGameState();
  // A scene that already holds a second hero (the co-op sandbox) keeps it.
  if (state && state->NumPlayers() == 2 && players.size() < 2) AddSecondPlayer();
  // The heroes present decide the count; with none registered totalPlayers keeps its earlier
  // value.
  if (!players.empty()) totalPlayers = static_cast<int>(players.size());
  // Runs after the second hero is made, because the HUD is chosen by the size of players.
  SetUpUI();
  // Heroes registered before the effects existed get their number colour now.
  for (const Ref<Unit>& unit : players)
    if (unit) DressPlayer(unit.get());
}

void PlayerManager::DressPlayer(Unit* unit) {
  if (const PlayerInput* input = unit->GetPlayerInput()) DressPlayer(unit, input->PlayerNumber());
}

// Takes the number separately so that a hero can wear a look that differs from its input's number,
// as on the mode-select screen. Without an EffectsController the number colour is white, until
// SetUpPlayers dresses the heroes again.
void PlayerManager::DressPlayer(Unit* unit, int playerNumber) {
  CharacterColors* colors = unit->GetComponent<CharacterColors>();
  if (!colors) return;
  Color numberColor = Color::white;
  if (auto* effects = EffectsController::Instance()) numberColor = effects->HeroNumberColor(playerNumber);
  colors->SetDamageNumberColor(numberColor);
  // Nothing here puts the first player's materials back, so dressing the same hero later as 0
  // changes just the number colour. A material left unset keeps the hero's own.
  if (playerNumber != 1) return;
  if (secondPlayerMaterial) colors->SetHeroMaterial(secondPlayerMaterial);
  if (secondPlayerTieMaterial) colors->SetHeroTieMaterial(secondPlayerTieMaterial);
  if (secondPlayerWeaponMaterial) colors->SetHeroWeaponMaterial(secondPlayerWeaponMaterial);
}

void PlayerManager::AssignMoves(Unit* unit) {
  CharacterMovement* movement = unit->Movement();
  PlayerInput* input = unit->GetPlayerInput();
  if (auto* moves = MoveManager::Instance(); moves && movement && input) {
    // A run scene: the list comes from the run state, and the hero starts at its saved combo place.
    movement->AssignMoveList(moves->GetMoveListAndAssignHero(unit, input->PlayerNumber()));
    // The range check guards the playerList index: player number 1 in a run with one player has no
    // entry, so its combo place is left alone.
    if (const GameState* state = GameProgressManager::CurrentGameState();
        state && input->PlayerNumber() >= 0 && input->PlayerNumber() < state->NumPlayers())
      movement->SetMoveListIndexTo(state->playerList[static_cast<size_t>(input->PlayerNumber())].comboCount);
  } else if (movement && !movement->MoveList() && !startingMoves.empty()) {
    // Reached without a move manager, and also when the hero has no input. A list the hero already
    // has is kept.
    movement->AssignMoveList(std::make_shared<MoveListObject>(unit, startingMoves));
  }
}

void PlayerManager::RegisterPlayerUnit(Unit* unit) {
  players.push_back(Ref<Unit>(unit));
  DressPlayer(unit);
  AssignMoves(unit);
  Debug::LogDebug("Register player " + unit->gameObject()->name() + " players count " + std::to_string(players.size()));
}

// The number is set before the other steps because both read it back from the input: dressed
// first, a second hero would take the look and moves of the number it was copied with.
void PlayerManager::PreparePlayer(Unit* unit, int playerNumber) {
  if (PlayerInput* input = unit->GetPlayerInput()) input->SetPlayerNumber(playerNumber);
  DressPlayer(unit);
  AssignMoves(unit);
  if (CharacterMovement* movement = unit->Movement()) movement->PlayMovementStateIdle();
}

Unit* PlayerManager::AddSecondPlayer() {
  GameObject* original = heroPrefab.get();
  if (!original) {
    Debug::LogError("no hero template for the second player");
    return nullptr;
  }
  GameObject* copy = Instantiate(original, Vector3::zero, transform()->rotation());
  Unit* unit = copy ? copy->GetComponent<Unit>() : nullptr;
  if (!unit) return nullptr;
  copy->SetName("Hero 2");
  if (isGameModeScreen) {
    // The extra player keeps the first player's number on this screen, but wears its own look.
    if (PlayerInput* input = unit->GetPlayerInput()) input->SetIsDummy(true);
    DressPlayer(unit, 1);
  } else {
    PreparePlayer(unit, 1);
  }
  const GameState* state = GameProgressManager::CurrentGameState();
  // A missing game state counts as not custom, so the intro floor is still asked for.
  if (!isGameModeScreen && !(state && state->isCustomGame))
    if (auto* building = LevelGenerator::Instance()) building->TwoPlayerIntroFloor();
  return unit;
}

void PlayerManager::SetUpUI() {
  // One hero or none takes entry 0, two or more take entry 1. If that entry is missing, no HUD is
  // made and the health bars are not refreshed here.
  const size_t index = players.size() > 1 ? 1 : 0;
  if (index >= playerUI.size() || !playerUI[index]) return;
  if (index == 0) Debug::Log("SetUpUI");
  _ui = Ref<GameObject>(Instantiate(playerUI[index].get()));
  if (!_ui) return;
  if (index == 0 && DataManager::SceneKind() == CurrentScence::Menu) _ui->SetActive(false);
  // Heroes whose first frame came before the HUD existed.
  for (const Ref<Unit>& unit : players)
    if (const Health* health = unit ? unit->GetHealth() : nullptr) health->UpdateHealthBar();
}

void PlayerManager::SecondPlayerGameModeSelect() {
  totalPlayers += 1;
  Unit* unit = AddSecondPlayer();
  CharacterMovement* movement = unit ? unit->Movement() : nullptr;
  // Any missing piece, from the hero to its physics, skips the teleport. The hero is put at height
  // 10, turned half a turn about the vertical axis.
  if (CharacterPhysics* physics = movement ? movement->GetComponent<CharacterPhysics>() : nullptr)
    physics->TeleportToPosition(Quaternion::Euler(0, 180, 0), Vector3(0, 10, 0), true);
}

void PlayerManager::RemovePlayer(Unit* unit) {
  // Also drops references whose hero is already gone, so the size of the list stays a usable count
  // of heroes.
  std::erase_if(players, [unit](const Ref<Unit>& u) { return !u || u.get() == unit; });
  // Remembered for SpawnPlayer, which gives the new hero this number.
  if (PlayerInput* input = unit->GetPlayerInput()) _deadPlayerNumber = input->PlayerNumber();
  // The player's move cards hide here once the move interface exists.
}

Routine PlayerManager::SpawnPlayer(Ref<FloorHolder> floor) {
  // The removed player's move cards show again here once the move interface exists.
  std::erase_if(players, [](const Ref<Unit>& u) { return !u; });
  // With totalPlayers 2 and one hero left, 1 >= 2 is false and a hero is made. With both present
  // the routine ends at once, without the wait at its end.
  if (static_cast<int>(players.size()) >= totalPlayers || !heroPrefab) co_return;
  // The manager's own position is the fallback when the floor is gone or has no elevator.
  Vector3 at = transform()->position();
  if (const FloorHolder* f = floor.get())
    if (const Elevator* elevator = f->GetElevator()) at = elevator->transform()->position();
  // Replaces the depth of either position, so the hero stands at the same z whichever was used.
  at.z = 3.25f;
  GameObject* copy = Instantiate(heroPrefab.get(), at, transform()->rotation());
  if (Unit* unit = copy ? copy->GetComponent<Unit>() : nullptr) {
    // Numbers count from 0 and names from 1: dead player 1 returns as "Hero 2".
    copy->SetName("Hero " + std::to_string(_deadPlayerNumber + 1));
    SetUpRevivedPlayer(unit);
    if (CharacterMovement* movement = unit->Movement()) movement->PlayMovementStateIdle();
  }
  co_yield WaitForSeconds{0.5f};
}

void PlayerManager::SetUpRevivedPlayer(Unit* unit) {
  // -1, meaning nobody has died, becomes player 0, so the calls below get no negative number.
  const int number = std::max(_deadPlayerNumber, 0);
  PreparePlayer(unit, number);
  if (auto* moves = MoveManager::Instance()) moves->ReloadAmmo(number);
  if (const Health* health = unit->GetHealth()) health->UpdateHealthBar();
}

// Without a run state the count stays as it is. A later SetUpPlayers replaces it with the number
// of heroes, if there are any.
void PlayerManager::LoadPlayerNumber() {
  if (const GameState* state = GameProgressManager::CurrentGameState()) totalPlayers = state->NumPlayers();
}
