#pragma once
#include <vector>

#include "character/CharacterInput.h"
#include "engine/base/Ref.h"

class ControlHero;
class GamepadDevice;
class HeroBot;

// One player's input: fills the flags once per frame from the player's gamepad, the keyboard
// layout that belongs to the player and, in one-player play, the touch panel. Every flag follows
// edges: set on a press (or a stick crossing the threshold), cleared on the release.
class PlayerInput : public CharacterInput {
  CO_OBJECT(PlayerInput, CharacterInput)
 public:
  // Back to the start values at every engine reset between tests (CO_RESET_STATICS).
  static void ResetStatics();

  void Fields(FieldVisitor& v) override;

  // Off while an attack state holds the flags clear.
  bool IsControl() const { return isControl; }
  void SetIsControl(bool on) { isControl = on; }
  // A dummy plays as the second player (its pad and keys).
  void SetIsDummy(bool dummy) { isDummy = dummy; }

  int PlayerNumber() const { return _playerNumber; }
  void SetPlayerNumber(int n) { _playerNumber = n; }
  // The pad this player reads; none for keyboard and touch only (also once the pad is unplugged).
  GamepadDevice* InputDevice() const;
  void SetInputDevice(GamepadDevice* device);

  void SetToPlayingInXYPlane(bool isXYPlane) override { upAndJumpTheSameIfKeyboard = isXYPlane; }
  void Update() override;
  void Start() override;

  static bool AnyPlayerPressesFire();
  static bool AnyPlayerPressesSecondaryFire();

  // The keyboard layouts: A and B share one keyboard between two players, S is the one-player layout.
  enum class Layout { A, B, S };
  Layout ChooseLayout() const;

 protected:
  void Awake() override;

 private:
  friend struct PlayerInputAccess;
  static inline std::vector<Ref<PlayerInput>> _playerInputs;
  static inline float _stickThreshold = 0.5f;
  bool isDummy = false;
  bool upAndJumpTheSameIfKeyboard = false;
  bool isControl = true;

  void ReadGamepad(const GamepadDevice& pad);
  void ReadKeyboard(Layout layout, ControlHero* panel);
  int _playerNumber = 0;
  // Held by the platform's instance id, so a pad that is unplugged reads as none.
  int _inputDevice = kNoDevice;
  // With --autoplay the bot plays this hero instead of the devices.
  Ref<HeroBot> _bot;
  static constexpr int kNoDevice = -1;
};
