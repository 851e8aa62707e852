#pragma once
#include <vector>

#include "character/CharacterInput.h"
#include "engine/base/Ref.h"

// One player's input: fills the flags from the keyboard layout that belongs to the player, once per
// frame. Flags follow key edges: set on the press, cleared on the release.
class PlayerInput : public CharacterInput {
  CO_OBJECT(PlayerInput, CharacterInput)
 public:
  static inline std::vector<Ref<PlayerInput>> _playerInputs;
  static inline float _stickThreshold = 0.5f;

  bool isDummy = false;
  bool upAndJumpTheSameIfKeyboard = false;
  bool isControl = true;

  void Fields(FieldVisitor& v) override;

  int PlayerNumber() const { return _playerNumber; }
  void SetPlayerNumber(int n) { _playerNumber = n; }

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
  void ReadKeyboard(Layout layout);
  int _playerNumber = 0;
};
