#pragma once
#include <memory>
#include <vector>

#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"
#include "engine/time/Routine.h"

class CharacterMovementState;
class FloorHolder;
class GameObject;
class Material;
class Unit;

// The players of the run and their heroes: sets them up at the scene's first frame (a second hero
// when the run has two players, the HUD for one or two), takes out a co-op player whose hero dies
// while the partner lives, and brings that player back at the elevator on the next ride.
class PlayerManager : public SingletonBehaviour<PlayerManager> {
  CO_OBJECT(PlayerManager, SingletonBehaviour<PlayerManager>)
 public:
  int totalPlayers = 1;
  std::vector<Ref<Unit>> players;
  bool isGameModeScreen = false;
  // The hero every player's character is made from.
  Ref<GameObject> heroPrefab;
  // The HUD for one player (first) and for two.
  std::vector<Ref<GameObject>> playerUI;
  // The development scenes' move list for every hero; a scene with a move manager builds each
  // player's list from the run state instead.
  std::vector<Ref<CharacterMovementState>> startingMoves;
  // The second player's hero set: body, tie and held objects, in place of the hero materials.
  std::shared_ptr<Material> secondPlayerMaterial, secondPlayerTieMaterial, secondPlayerWeaponMaterial;

  void Fields(FieldVisitor& v) override;
  void Start() override;

  void RegisterPlayerUnit(Unit* unit);
  void SetUpPlayers();
  // Player 2's hero, made from the hero template; none without one.
  Unit* AddSecondPlayer();
  void SetUpUI();
  // A second player joins on the mode-select screen.
  void SecondPlayerGameModeSelect();
  void RemovePlayer(Unit* unit);
  // Started by the elevator ride: brings the removed player back at the floor's elevator.
  Routine SpawnPlayer(Ref<FloorHolder> floor);
  void SetUpRevivedPlayer(Unit* playerUnit);
  void SetUpRevivedPlayerContinue(Unit*) {}
  void LoadPlayerNumber();
  // The player number of the co-op player who died last; -1 while none has.
  int DeadPlayerNumber() const { return _deadPlayerNumber; }
  GameObject* CurrentUI() const { return _ui.get(); }

 private:
  int _deadPlayerNumber = -1;
  Ref<GameObject> _ui;
  // The player's damage-number colour, and the second player's materials, by the hero's own player
  // number or by the one given.
  void DressPlayer(Unit* unit);
  void DressPlayer(Unit* unit, int playerNumber);
  void AssignMoves(Unit* unit);
  // Gives a hero made at run time its player number, look and moves, and stands it idle.
  void PreparePlayer(Unit* unit, int playerNumber);
};
