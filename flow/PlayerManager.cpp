#include "flow/PlayerManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "character/CharacterColors.h"
#include "character/CharacterMovement.h"
#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "presentation/EffectsController.h"
#include "progression/GameProgressManager.h"
#include "progression/MoveListObject.h"
#include "progression/MoveManager.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(PlayerManager, SingletonBehaviour<PlayerManager>) {}

void PlayerManager::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("totalPlayers", totalPlayers);
  v.Field("isGameModeScreen", isGameModeScreen);
  v.Field("startingMoves", startingMoves);
  v.Field("secondPlayerMaterial", secondPlayerMaterial);
  v.Field("secondPlayerTieMaterial", secondPlayerTieMaterial);
  v.Field("secondPlayerWeaponMaterial", secondPlayerWeaponMaterial);
}

// Heroes registered before the effects existed get their number colour now.
void PlayerManager::Start() {
  for (const Ref<Unit>& unit : players)
    if (unit) DressPlayer(unit.get());
}

void PlayerManager::DressPlayer(Unit* unit) {
  CharacterColors* colors = unit->GetComponent<CharacterColors>();
  PlayerInput* input = unit->GetPlayerInput();
  if (!colors || !input) return;
  Color numberColor = Color::white;
  if (auto* effects = EffectsController::Instance()) numberColor = effects->HeroNumberColor(input->PlayerNumber());
  colors->SetDamageNumberColor(numberColor);
  if (input->PlayerNumber() != 1) return;
  if (secondPlayerMaterial) colors->SetHeroMaterial(secondPlayerMaterial);
  if (secondPlayerTieMaterial) colors->SetHeroTieMaterial(secondPlayerTieMaterial);
  if (secondPlayerWeaponMaterial) colors->SetHeroWeaponMaterial(secondPlayerWeaponMaterial);
}

void PlayerManager::RegisterPlayerUnit(Unit* unit) {
  players.push_back(Ref<Unit>(unit));
  DressPlayer(unit);
  CharacterMovement* movement = unit->Movement();
  PlayerInput* input = unit->GetPlayerInput();
  if (auto* moves = MoveManager::Instance(); moves && movement && input) {
    // A run scene: the list comes from the run state, and the hero starts at its saved combo place.
    movement->AssignMoveList(moves->GetMoveListAndAssignHero(unit, input->PlayerNumber()));
    if (const GameState* state = GameProgressManager::CurrentGameState();
        state && input->PlayerNumber() >= 0 && input->PlayerNumber() < state->NumPlayers())
      movement->SetMoveListIndexTo(state->playerList[static_cast<size_t>(input->PlayerNumber())].comboCount);
  } else if (movement && !movement->MoveList() && !startingMoves.empty()) {
    movement->AssignMoveList(std::make_shared<MoveListObject>(unit, startingMoves));
  }
  Debug::LogDebug("Register player " + unit->gameObject()->name() + " players count " + std::to_string(players.size()));
}

void PlayerManager::RemovePlayer(Unit* unit) {
  std::erase_if(players, [unit](const Ref<Unit>& u) { return !u || u.get() == unit; });
  if (PlayerInput* input = unit->GetPlayerInput()) _deadPlayerNumber = input->PlayerNumber();
  // The player's move cards hide here once the move interface exists.
}
