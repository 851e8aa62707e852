#pragma once

class CharacterInput;
class Unit;

// The self-playing game's way along the keyboard road: on each screen, after a moment to read it,
// it presses the selected button (typing a friend's name into a name field first); in the
// mode-select hub it walks the hero into the first open door whose scene is set and uses it.
struct HeroBotKeyboardRoad {
  // True at most once per reading pause, and not before the scene has shown for one.
  static bool Ready();
  // Submits the interface's current selection when Ready.
  static void SubmitSelection();
  // In the hub: the hero's input for this frame; false outside the hub.
  static bool Drive(Unit& hero, CharacterInput& input);
  static void ResetStatics();

  static constexpr float kRead = 1.0f;
  static constexpr const char* kFriendName = "Robin";
};
