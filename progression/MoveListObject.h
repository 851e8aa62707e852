#pragma once
#include <vector>

#include "engine/base/Ref.h"

class CharacterMovementState;
class Unit;

// One entry of a player's move list: the move's state asset and its ammunition.
class MoveObject {
 public:
  MoveObject() = default;
  MoveObject(CharacterMovementState* state, bool temporary);

  Ref<CharacterMovementState> characterMovementState;
  int currentAmmo = 0;
  // 0 or less: the move has no ammunition and can always be played.
  int maxAmmo = 0;
  bool isGun = false;
  bool isTemporary = false;

  bool HasAmmo() const { return currentAmmo > 0; }
  void Reload() { currentAmmo = maxAmmo; }
  void ReloadOneAmmo() { currentAmmo += 1; }
};

// A player's combo: the moves an attack press walks through in order, as a cycle.
class MoveListObject {
 public:
  MoveListObject() = default;
  MoveListObject(Unit* unit, const std::vector<Ref<CharacterMovementState>>& startingMoves);

  std::vector<MoveObject> moves;
  Ref<Unit> heroUnit;

  int MovesCount() const { return static_cast<int>(moves.size()); }
  MoveObject& AddMove(CharacterMovementState* state);
  MoveObject& AddMoveAtIndex(CharacterMovementState* state, int index);
};
