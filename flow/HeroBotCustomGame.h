#pragma once

class CharacterInput;
class Unit;

// The self-playing hero's part in a company's building: a custom floor's waves come only while a
// hero stands on it, and its ladders are put away, so between waves the hero waits in the middle
// of the floor instead of climbing away.
struct HeroBotCustomGame {
  // True when it took the frame (the input is set).
  static bool Wait(CharacterInput& input, const Unit& hero);
};
