/*
 * Builds and edits the entries of a combo. An entry copies its ammunition, gun flag and icon from
 * the state asset, and RecalculateAmmo later adjusts the maximum without touching that asset.
 */
#include "progression/MoveListObject.h"

#include <algorithm>

#include "character/Unit.h"
#include "engine/render/Texture2D.h"
#include "progression/PassiveManager.h"
#include "states/CharacterMovementState.h"

MoveObject::MoveObject(CharacterMovementState* state, bool temporary)
    : characterMovementState(state), isTemporary(temporary) {
  if (!state) return;
  maxAmmo = currentAmmo = state->maxAmmo;
  isGun = state->isGun;
  icon = state->iconNew();
  if (PassiveManager::Instance()) RecalculateAmmo();
}

void MoveObject::RecalculateAmmo() {
  if (!isGun || !characterMovementState) return;
  int extra = 0;
  if (auto* passives = PassiveManager::Instance()) extra = passives->ExtraMaxAmmo();
  const int newMax = characterMovementState->maxAmmo + extra;
  // With an asset maximum of 6, an extra of 2 and 3 rounds left, the maximum grows to 8 and 5 are
  // left. If the extra goes away again, a full 8 is cut to 6.
  if (maxAmmo < newMax) currentAmmo += newMax - maxAmmo;
  else currentAmmo = std::clamp(currentAmmo, 0, newMax);
  maxAmmo = newMax;
}

void MoveObject::Mutate() {
  CharacterMovementState* next = characterMovementState ? characterMovementState->combinedMove.get() : nullptr;
  if (!next) return;
  characterMovementState = Ref<CharacterMovementState>(next);
  icon = next->iconNew();
  // Reset to the new asset's figure first, so that for a gun the extra is then added to both: 4
  // plus 2 gives 6 of 6.
  currentAmmo = maxAmmo = next->maxAmmo;
  RecalculateAmmo();
}

MoveListObject::MoveListObject(Unit* unit, const std::vector<Ref<CharacterMovementState>>& startingMoves)
    : heroUnit(unit) {
  for (const Ref<CharacterMovementState>& s : startingMoves) moves.emplace_back(s.get(), false);
}

// The returned reference holds only until the list next changes, since growing the vector can move
// its entries.
MoveObject& MoveListObject::AddMove(CharacterMovementState* state) { return moves.emplace_back(state, false); }

MoveObject& MoveListObject::AddMoveAtIndex(CharacterMovementState* state, int index, bool temporary) {
  const int at = std::clamp(index, 0, MovesCount());
  return *moves.insert(moves.begin() + at, MoveObject(state, temporary));
}
