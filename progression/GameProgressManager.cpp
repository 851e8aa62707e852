/*
 * Builds the one run state that outlives scenes and writes live progress back into it. Awake takes
 * the archetypes from the previous state or from the starting fields, builds a state from them
 * and, when a DataManager exists, builds it again from the custom game data. Each build makes a
 * new GameState instead of amending the old one; the custom build takes over just the player
 * count. SaveProgress goes the other way, copying from units and managers into the entry with the
 * player's number. In each entry the move and ammunition lists run in parallel, so they have to be
 * filled and cleared together.
 */
#include "progression/GameProgressManager.h"

#include <algorithm>
#include <cctype>

#include "building/CustomGameData.h"
#include "character/CharacterMovement.h"
#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Health.h"
#include "core/debug/DebugLabel.h"
#include "core/strings/TextForm.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "flow/PlayerManager.h"
#include "progression/Experience.h"
#include "progression/MoveListObject.h"
#include "progression/MoveManager.h"
#include "progression/OfficeArchitype.h"
#include "progression/PassiveCards.h"
#include "progression/PassiveManager.h"
#include "progression/PlayerPromotion.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(GameProgressManager, SingletonBehaviour<GameProgressManager>) {}
CO_RESET_STATICS(GameProgressManager) {
  _gameState.reset();
  _startingScene.clear();
}

void GameProgressManager::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("debugGameState", debugGameState);
  v.Field("startingArchitype", startingArchitype);
  v.Field("secondPlayerStartingArchitype", secondPlayerStartingArchitype);
  v.Field("_allMoves", _allMoves);
  v.Field("_allPassives", _allPassives);
  v.Field("currentScence", currentScence);
}

namespace {
// The character is taken as unsigned because std::tolower is undefined for negative values other
// than EOF.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The first match wins when names differ only in case; empty references are skipped.
template <class T>
T* FindByName(const std::vector<Ref<T>>& all, const std::string& name) {
  const std::string wanted = Lower(name);
  for (const Ref<T>& a : all)
    if (a && Lower(a->name()) == wanted) return a.get();
  return nullptr;
}
}  // namespace

// A null archetype still yields a default entry, so callers keep one entry per player.
GameStatePlayerData GameProgressManager::EntryFor(OfficeArchitype* archetype) {
  GameStatePlayerData entry;
  if (!archetype) return entry;
  entry.architype = Ref<OfficeArchitype>(archetype);
  for (const Ref<CharacterMovementState>& move : archetype->StartingMoves()) {
    // Skipped before either list grows, which keeps ammunition at the same index as its move.
    if (!move) continue;
    entry.movesList.push_back(move);
    entry.movesAmmoList.push_back(move->maxAmmo);
  }
  entry.passivesList = archetype->startingPassives;
  entry.heroHealth = entry.heroMaxHealth = static_cast<float>(archetype->StartingHealth());
  return entry;
}

void GameProgressManager::Awake() {
  // Done before the singleton check, so an instance that stops at that check has still set the
  // current scene.
  if (auto* data = DataManager::Instance()) data->SetCurrentScence(currentScence);
  Super::Awake();
  if (Instance() != this) return;
  std::vector<OfficeArchitype*> archetypes;
  // The first player's archetype alone decides whether the previous run's choices are reused; a
  // later player without one gets a default entry.
  if (_gameState && !_gameState->playerList.empty() && _gameState->playerList[0].architype) {
    for (const GameStatePlayerData& p : _gameState->playerList) archetypes.push_back(p.architype.get());
  } else {
    if (Scene* active = SceneManager::GetActiveScene()) _startingScene = active->name();
    if (!startingArchitype) Debug::LogError("No starting architype set");
    // Added even when null, so the run still has one player.
    archetypes.push_back(startingArchitype.get());
    if (_gameState && _gameState->NumPlayers() == 2) archetypes.push_back(secondPlayerStartingArchitype.get());
  }
  InitProgress(archetypes);
  if (auto* data = DataManager::Instance()) {
    // The custom build reads the player count from the state made just above, so the two builds
    // can't be swapped.
    data->SetCustomGameData();
    InitProgress(data->GetCustomGameData());
  }
}

void GameProgressManager::InitProgress(const std::vector<OfficeArchitype*>& archetypes) {
  _gameState = std::make_unique<GameState>();
  _gameState->playerList.clear();
  for (OfficeArchitype* a : archetypes) _gameState->playerList.push_back(EntryFor(a));
}

void GameProgressManager::InitProgress(const CustomGameData& customGameData) {
  // Read while the old state still exists. The new one is assembled aside and replaces it at the
  // end, when pointers obtained earlier from CurrentGameState become invalid.
  const int players = _gameState ? _gameState->NumPlayers() : 1;
  auto state = std::make_unique<GameState>();
  state->isCustomGame = true;
  state->playerList.assign(static_cast<size_t>(players), GameStatePlayerData{});
  // Each player gets the first starting archetype here, a second player included.
  for (GameStatePlayerData& p : state->playerList) p.architype = startingArchitype;
  // An unknown name is logged and left out, while a name listed twice gives the move twice.
  for (const std::string& name : customGameData.playerMoves) {
    CharacterMovementState* move = FindByName(_allMoves, name);
    if (!move) {
      Debug::LogError("No move with name " + name + " found");
      continue;
    }
    for (GameStatePlayerData& p : state->playerList) {
      p.movesList.emplace_back(move);
      p.movesAmmoList.push_back(move->maxAmmo);
    }
  }
  for (const std::string& name : customGameData.playerPassives) {
    PassiveCards* passive = FindByName(_allPassives, name);
    if (!passive) {
      Debug::LogError("No passive with name " + name + " found");
      continue;
    }
    for (GameStatePlayerData& p : state->playerList) p.passivesList.emplace_back(passive);
  }
  if (startingArchitype) {
    const float health = static_cast<float>(startingArchitype->StartingHealth());
    for (GameStatePlayerData& p : state->playerList) p.heroHealth = p.heroMaxHealth = health;
  }
  _gameState = std::move(state);
}

// Reduces the run to a single player, whatever the count was before.
void GameProgressManager::InitProgress(OfficeArchitype* archetype) {
  _gameState = std::make_unique<GameState>();
  _gameState->playerList = {EntryFor(archetype)};
  // The health bar shows the archetype's health once health bars exist.
}

// Leaves a fresh state, not a missing one, so CurrentGameState is non-null afterwards.
void GameProgressManager::ClearProgress() { _gameState = std::make_unique<GameState>(); }

// The entries stay, so the next Awake falls back to the starting archetypes but still sees whether
// there were two players.
void GameProgressManager::ClearArchetypes() {
  if (!_gameState) return;
  for (GameStatePlayerData& p : _gameState->playerList) p.architype = nullptr;
}

// Changes the archetype alone; the entry's moves, passives and health stay as they were until a
// build derives them again.
void GameProgressManager::SaveArchitype(int playerIndex, OfficeArchitype* archetype) {
  if (!_gameState || playerIndex < 0 || playerIndex >= _gameState->NumPlayers()) return;
  _gameState->playerList[static_cast<size_t>(playerIndex)].architype = Ref<OfficeArchitype>(archetype);
}

void GameProgressManager::AddSecondPlayer(OfficeArchitype* archetype) {
  if (!_gameState || _gameState->NumPlayers() >= 2) {
    Debug::LogWarning("There are already 2 players, no need to set up another");
    return;
  }
  _gameState->playerList.push_back(EntryFor(archetype));
}

void GameProgressManager::SaveProgress() {
  if (!_gameState) return;
  auto* players = PlayerManager::Instance();
  if (!players) return;
  for (const Ref<Unit>& unit : players->players) {
    const PlayerInput* input = unit ? unit->GetPlayerInput() : nullptr;
    if (!input) continue;
    // A dead player's entry keeps what was saved before. A unit without a Health component isn't
    // skipped.
    if (const Health* health = unit->GetHealth(); health && !health->IsAlive()) continue;
    const int p = input->PlayerNumber();
    if (p < 0 || p >= _gameState->NumPlayers()) continue;
    GameStatePlayerData& entry = _gameState->playerList[static_cast<size_t>(p)];
    Debug::LogDebug("save progress of player " + std::to_string(p));
    // Cleared before the managers are looked up, so without a manager the lists end up empty, not
    // stale.
    entry.movesList.clear();
    entry.movesAmmoList.clear();
    entry.passivesList.clear();
    if (auto* moves = MoveManager::Instance()) {
      if (MoveListObject* list = moves->GetMoveList(p)) {
        for (const MoveObject& m : list->moves) {
          entry.movesList.push_back(m.characterMovementState);
          entry.movesAmmoList.push_back(m.currentAmmo);
        }
      }
    }
    if (auto* passives = PassiveManager::Instance()) {
      auto it = passives->activePassiveDictionary.find(p);
      if (it != passives->activePassiveDictionary.end()) entry.passivesList = it->second;
    }
    if (auto* units = UnitManager::Instance()) {
      if (Unit* hero = units->GetHero(p)) {
        if (Health* health = hero->GetHealth()) {
          entry.heroHealth = health->CurrentHealth();
          entry.heroMaxHealth = health->maxHealth;
        }
        if (CharacterMovement* movement = hero->Movement()) entry.comboCount = movement->MoveIndex();
      }
    }
    // These counters belong to the whole run but are written inside the player loop: with no
    // living player to save they keep their old values, and with two they are written twice.
    if (auto* promotion = PlayerPromotion::Instance()) {
      _gameState->promotionLevel = promotion->PromotionLevel();
      _gameState->promotionDoorLevel = promotion->PromotionDoorLevel();
    }
    if (auto* experience = Experience::Instance()) {
      _gameState->xpPoints = experience->XPPoints();
      _gameState->maxXPPoints = experience->MaxXPPoints();
    }
  }
}

void GameProgressManager::Update() {
  if (!debugGameState || !_gameState) return;
  const GameState& s = *_gameState;
  std::string text = "CURRENT GAME STATE INFO:\n";
  text += "Custom Game? " + TextForm::Of(s.isCustomGame) + "\n";
  text += "Promotion Level: " + std::to_string(s.promotionLevel) + "\n";
  text += "Promotion Door Level: " + std::to_string(s.promotionDoorLevel) + "\n";
  text += "XP Points: " + std::to_string(s.xpPoints) + "\n";
  text += "Max XP Points: " + std::to_string(s.maxXPPoints) + "\n\nPLAYERS:";
  for (size_t i = 0; i < s.playerList.size(); i++) {
    const OfficeArchitype* a = s.playerList[i].architype.get();
    text += "\nPlayer " + std::to_string(i) + " - Architype: " + (a ? a->name() : std::string("Null"));
  }
  DebugLabel::Draw(text);
}

void GameProgressManager::FindCombinedMovesRecursively(std::vector<Ref<CharacterMovementState>>& list,
                                                       CharacterMovementState* move) {
  // A chain that leads back to a move it already walked ends there rather than looping.
  const size_t start = list.size();
  // Only moves added by this call are compared, so one already in the list may be added again. A
  // chain from a first move to a second and back adds the two once each. The start is kept as an
  // index because growing the vector can invalidate iterators.
  for (CharacterMovementState* m = move; m; m = m->combinedMove.get()) {
    if (std::any_of(list.begin() + static_cast<std::ptrdiff_t>(start), list.end(),
                    [m](const Ref<CharacterMovementState>& r) { return r.get() == m; }))
      break;
    list.emplace_back(m);
  }
}
