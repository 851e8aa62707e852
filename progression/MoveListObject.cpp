#include "progression/MoveListObject.h"

#include <algorithm>

#include "character/Unit.h"
#include "states/CharacterMovementState.h"

MoveObject::MoveObject(CharacterMovementState* state, bool temporary)
    : characterMovementState(state), isTemporary(temporary) {
  if (state) {
    maxAmmo = currentAmmo = state->maxAmmo;
    isGun = state->isGun;
  }
}

MoveListObject::MoveListObject(Unit* unit, const std::vector<Ref<CharacterMovementState>>& startingMoves)
    : heroUnit(unit) {
  for (const Ref<CharacterMovementState>& s : startingMoves) moves.emplace_back(s.get(), false);
}

MoveObject& MoveListObject::AddMove(CharacterMovementState* state) { return moves.emplace_back(state, false); }

MoveObject& MoveListObject::AddMoveAtIndex(CharacterMovementState* state, int index) {
  const int at = std::clamp(index, 0, MovesCount());
  return *moves.insert(moves.begin() + at, MoveObject(state, false));
}
