#pragma once
#include <memory>
#include <vector>

#include "engine/base/Ref.h"

class CharacterMovementState;
class Texture2D;
class Unit;

// One entry of a player's move list: the move's state asset (never a copy) and its ammunition.
class MoveObject {
 public:
  MoveObject() = default;
  // A full entry; a gun takes the passives' extra maximum when a passive manager exists.
  MoveObject(CharacterMovementState* state, bool temporary);

  Ref<CharacterMovementState> characterMovementState;
  int currentAmmo = 0;
  // 0 or less: the move has no ammunition and can always be played.
  int maxAmmo = 0;
  bool isGun = false;
  std::shared_ptr<Texture2D> icon;
  bool isTemporary = false;

  bool HasAmmo() const { return currentAmmo > 0; }
  void Reload() { currentAmmo = maxAmmo; }
  // Unbounded: callers check the maximum first.
  void ReloadOneAmmo() { currentAmmo += 1; }
  // A gun's maximum is its asset's plus the passives' extra; growing it adds the difference to
  // what is left, shrinking it clamps what is left.
  void RecalculateAmmo();
  // Becomes the asset's combined move, full; the gun and temporary flags stay.
  void Mutate();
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
  // At `index` (0 puts it first); past the end it is appended.
  MoveObject& AddMoveAtIndex(CharacterMovementState* state, int index, bool temporary = false);
};
