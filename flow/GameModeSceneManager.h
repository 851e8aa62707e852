#pragma once
#include <vector>

#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"
#include "engine/time/Routine.h"

class CharacterInput;
class CharacterMovementState;
class EffectSoundBank;
class GamepadDevice;
class ModeSelect;
class RectTransform;
class Text;

// The walkable mode-select hub: a second player joins with X (or the remembered pad's top button)
// and leaves the same way; the players walk into the door of the mode they want and melee uses it,
// closing the wipe around player 1 before the door's scene loads.
class GameModeSceneManager : public SingletonBehaviour<GameModeSceneManager> {
  CO_OBJECT(GameModeSceneManager, SingletonBehaviour<GameModeSceneManager>)
 public:
  static constexpr const char* kJoinWithKey = "Press X to join with Player 2";
  static constexpr const char* kJoinWithPad = "Press Y to join with Player 2";
  std::vector<Ref<ModeSelect>> modeSelects;
  Ref<ModeSelect> currentMode;

  void DestroyPlayer2();
  // What X does: a second player joins, or the one who joined leaves.
  void JoinOrLeave();
  // The players panel set the run for one or two: the second player joins or leaves to match, so
  // the join prompt only offers a place that is free.
  void FollowRunPlayers();
  bool HasSpawnedPlayer2() const { return _hasSpawnedPlayer2; }
  bool IsPlayer2Leaving() const { return _killPlayer2; }
  // The wipe has been asked to close on the way to a door's scene.
  bool HasUsedDoor() const { return _used; }
  const Text* JoinText() const { return _joinText.get(); }
  // The second player's keys, slid into view while that player is in.
  const RectTransform* Controls() const { return _playerControls.get(); }

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  Routine Player2Joined();
  Routine Player2Unjoin();
  void ShowJoinPrompt(bool on) const;
  void UseCurrentMode();

  bool _hasSpawnedPlayer2 = false;
  // Between the join and the second hero's first frame.
  bool _joining = false;
  bool _killPlayer2 = false;
  Ref<Text> _joinText;
  Ref<RectTransform> _playerControls;
  std::vector<Ref<CharacterInput>> _input;
  int _inputDevice = -1;
  Ref<EffectSoundBank> _joinSound, _useSound, _appearSound;
  Ref<CharacterMovementState> _suicideMovement;
  bool _used = false;
};
