/*
 * Takes the player number from the character's player input, or returns an empty optional so that
 * the caller can skip the move.
 */
#include "states/HeroMoves.h"

#include <unordered_set>

#include "character/CharacterMovement.h"
#include "character/PlayerInput.h"
#include "engine/base/Debug.h"
#include "engine/scene/GameObject.h"
#include "states/CharacterMovementState.h"

std::optional<int> HeroMovePlayerNumber(CharacterMovement& character, const CharacterMovementState& state) {
  if (const PlayerInput* player = character._PlayerInput()) return player->PlayerNumber();
  // Instance ids are never reused, so a reloaded asset logs again.
  static std::unordered_set<int> logged;
  const CharacterMovementState* asset = state.Identity();
  // insert returns true just for an id not yet in the set, so one call both tests and marks the
  // asset.
  if (logged.insert(asset->GetInstanceID()).second)
    Debug::LogWarning("'" + asset->name() + "' played by " + character.gameObject()->name() +
                      ", which has no player input: the move does nothing");
  return std::nullopt;
}
