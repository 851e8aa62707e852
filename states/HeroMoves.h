#pragma once
#include <optional>

class CharacterMovement;
class CharacterMovementState;

// The power moves read the player whose counters they change from the character's player input.
// A character without one (an enemy given a hero move) gets none, and the move does nothing; this is
// logged once per state asset, not at every play.
std::optional<int> HeroMovePlayerNumber(CharacterMovement& character, const CharacterMovementState& state);
