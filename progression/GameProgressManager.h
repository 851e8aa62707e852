#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"
#include "progression/DataManager.h"
#include "progression/GameState.h"

class CharacterMovementState;
class OfficeArchitype;
class PassiveCards;
struct CustomGameData;

// Builds the run state at each run scene from a run definition, saves the living players into it
// before scene changes, and adds or clears players for the menus. The state outlives scenes.
class GameProgressManager : public SingletonBehaviour<GameProgressManager> {
  CO_OBJECT(GameProgressManager, SingletonBehaviour<GameProgressManager>)
 public:
  // None before the first build.
  static GameState* CurrentGameState() { return _gameState.get(); }
  // The scene that was active when a run first started without a previous state.
  static const std::string& StartingScene() { return _startingScene; }

  void InitProgress(const std::vector<OfficeArchitype*>& archetypes);
  // For the current number of players; moves and passives found by name, case-insensitively.
  void InitProgress(const CustomGameData& customGameData);
  void InitProgress(OfficeArchitype* archetype);
  static void ClearProgress();
  static void ClearArchetypes();
  static void SaveArchitype(int playerIndex, OfficeArchitype* archetype);
  static void AddSecondPlayer(OfficeArchitype* archetype);
  // Copies the living players' moves, ammunition, passives, health and combo position, and the
  // counters, into the state.
  void SaveProgress();
  static void FindCombinedMovesRecursively(std::vector<Ref<CharacterMovementState>>& list,
                                           CharacterMovementState* move);

  static void ResetStatics();

  OfficeArchitype* StartingArchitype() const { return startingArchitype.get(); }
  const std::vector<Ref<CharacterMovementState>>& AllMoves() const { return _allMoves; }

  void Fields(FieldVisitor& v) override;
  // With `debugGameState` set, the run state as a debug label (shown by the debug overlay).
  void Update() override;

 protected:
  void Awake() override;

 private:
  static GameStatePlayerData EntryFor(OfficeArchitype* archetype);

  static inline std::unique_ptr<GameState> _gameState;
  static inline std::string _startingScene;

  bool debugGameState = false;
  Ref<OfficeArchitype> startingArchitype;
  Ref<OfficeArchitype> secondPlayerStartingArchitype;
  std::vector<Ref<CharacterMovementState>> _allMoves;
  std::vector<Ref<PassiveCards>> _allPassives;
  CurrentScence currentScence = CurrentScence::GamePlay;
};
