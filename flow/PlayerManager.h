#pragma once
#include <memory>
#include <vector>

#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"

class CharacterMovementState;
class Material;
class Unit;

// The players of the run and their heroes.
class PlayerManager : public SingletonBehaviour<PlayerManager> {
  CO_OBJECT(PlayerManager, SingletonBehaviour<PlayerManager>)
 public:
  int totalPlayers = 1;
  std::vector<Ref<Unit>> players;
  bool isGameModeScreen = false;
  // The moves each hero's list starts with until the run state holds the players' own lists.
  std::vector<Ref<CharacterMovementState>> startingMoves;
  // The second player's hero set: body, tie and held objects, in place of the hero materials.
  std::shared_ptr<Material> secondPlayerMaterial, secondPlayerTieMaterial, secondPlayerWeaponMaterial;

  void Fields(FieldVisitor& v) override;
  void Start() override;

  void RegisterPlayerUnit(Unit* unit);
  void RemovePlayer(Unit* unit);
  void SetUpRevivedPlayerContinue(Unit*) {}
  // The player number of the co-op player who died last; -1 while none has.
  int DeadPlayerNumber() const { return _deadPlayerNumber; }

 private:
  int _deadPlayerNumber = -1;
  // The player's damage-number colour, and the second player's materials.
  void DressPlayer(Unit* unit);
};
