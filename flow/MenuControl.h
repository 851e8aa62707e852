#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Behaviour.h"

class Button;
class Camera;
class CharacterMovement;
class EffectSoundBank;
class Elevator;
class Transform;

// The touch menu: the hero stands on the ground floor of a small building beside a pulsing play
// button. A tap walks the hero right into the ground-floor elevator and the run scene loads 1.3 s
// after the hero gets there. The same menu opens and closes the settings popup.
class MenuControl : public Behaviour {
  CO_OBJECT(MenuControl, Behaviour)
 public:
  // The walk ends where the hero's torso passes this local x: at the elevator.
  static constexpr float kElevatorX = 3.7f;
  // The keyboard and pad road starts from the title scene.
  static constexpr KeyCode kTitleKey = KeyCode::T;

  void TapToPlay();
  void SettingOn();
  void SettingOff();
  // The hero has reached the elevator: in, doors shut, and the run scene follows.
  void Tap();
  // The play button shrinks to 0.4 and grows back to 0.8, t seconds each way, for ever.
  void TapToPlayAnimation(float t);

  bool IsWalking() const { return tap; }
  CharacterMovement* Character() const { return character.get(); }

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  // Floor 0's elevator in the building generator's list; none without a building.
  Elevator* GroundFloorElevator() const;
  void PlayClick() const;
  void LoadRun() const;

  Ref<CharacterMovement> character;
  Ref<Button> btTap;
  Ref<Camera> camera;
  Ref<Transform> PopupSetting;
  Ref<EffectSoundBank> _hoverOverSound;
  // The popup's open and close buttons: the scene binds them to SettingOn and SettingOff.
  Ref<Button> _settingButton;
  Ref<Button> _closeSettingButton;
  bool tap = false;
  // A self-playing game taps play once, a moment after the menu shows.
  bool _botTapped = false;
  static constexpr float kBotTapAfter = 1.0f;
  std::vector<Signal<>::Token> _tokens;
};
