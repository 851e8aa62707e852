#pragma once
#include <vector>

#include "engine/base/Ref.h"

class CharacterInput;
class GameObject;
class IndividualPlayerUIController;
class Unit;

// The self-playing game's way along the keyboard road: on each screen, after a moment to read it,
// it presses the selected button (typing a friend's name into a name field first); in the
// mode-select hub it lets a second player join when two were asked for, walks the heroes into the
// first open door whose scene is set and uses it; in the nightmare it walks right, punching.
struct HeroBotKeyboardRoad {
  // True at most once per reading pause, and not before the scene has shown for one.
  static bool Ready();
  // Submits the interface's current selection when Ready.
  static void SubmitSelection();
  // Each player's cursor onto the first open card, then that player's choice; one step per pause.
  static void ChooseWithCursors(const std::vector<Ref<IndividualPlayerUIController>>& controllers,
                                const std::vector<Ref<GameObject>>& cards);
  // In the hub and the nightmare: the hero's input for this frame; false elsewhere.
  static bool Drive(Unit& hero, CharacterInput& input);
  // How many players the self-playing road brings to the hub's doors (1 or 2).
  static void SetPlayers(int players);
  static void ResetStatics();

  static constexpr float kRead = 1.0f;
  static constexpr const char* kFriendName = "Robin";
  static constexpr int kPunchEvery = 60;
};
