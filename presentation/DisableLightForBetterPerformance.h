#pragma once
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/scene/Behaviour.h"
#include "flow/IMultiplePlayerCursorHandler.h"

class Button;
class EventSystem;
class GameObject;
class Image;
class RectTransform;
class Texture2D;

// The pause menu's graphics panel: opens and closes over the menu's buttons with the focus moved to
// it and back, and switches motion blur off (the choice is stored and read back at the next start,
// so it holds across runs of the program). The light and quality switches do nothing here.
class DisableLightForBetterPerformance : public Behaviour, public IMultiplePlayerCursorHandler {
  CO_OBJECT(DisableLightForBetterPerformance, Behaviour)
 public:
  static constexpr const char* kMotionBlurKey = "Settings_disableMotionBlur";
  // Read when a gameplay scene starts.
  static bool IsMotionBlurDisabled();
  static bool OnlyHasAveragePC() { return _onlyHasAveragePC; }
  static bool OnlyHasWeakPC() { return _onlyHasWeakPC; }

  void ToggleMotionBlur();
  void ToggleSettingsPanel(bool toggleOn);
  void EnableLight();
  void CheckIfLightIsOn() {}
  void DisableLight() {}
  void SetPerformance() {}
  void SetPerformanceWeak() {}
  void OnSelect(int) override {}
  void OnDeselect(int) override {}
  void OnClick(int) override {}
  bool IsSettingOpen() const { return settingIsOpen; }

  void Fields(FieldVisitor& v) override;
  // Binds the panel's buttons; nothing else happens at the start.
  void Start() override;
  void OnDestroy() override;
  static void ResetStatics();

 private:
  friend struct DisableLightAccess;
  void Bind(const Ref<Button>& button, void (DisableLightForBetterPerformance::*action)());
  void OpenPanel() { ToggleSettingsPanel(true); }
  void ClosePanel() { ToggleSettingsPanel(false); }
  void ToggleMusic();

  static inline bool _onlyHasAveragePC = false;
  static inline bool _onlyHasWeakPC = false;
  static inline bool _disableMotionBlur = false;
  // The stored choice is read once per process, at the first question or toggle.
  static inline bool _motionBlurLoaded = false;
  static void LoadMotionBlurChoice();
  bool _worksOnPowerfulPC = true;
  bool _worksOnAveragePC = false;
  bool _worksOnWeakPC = false;
  std::shared_ptr<Texture2D> _checkedIcon, _uncheckedIcon;
  Ref<Image> _buttonImage, _buttonImageWeak, _buttonImageMotionBlur;
  bool _hasLoadedPerformanceSettings = false;
  Ref<GameObject> _buttonsParent;
  Ref<RectTransform> _graphicSettingsPanel;
  bool settingIsOpen = false;
  Ref<EventSystem> _eventSystem;
  // The buttons the scene binds to the panel's actions (any may be absent).
  Ref<Button> _motionBlurButton, _musicButton, _closeButton;
  std::vector<Signal<>::Token> _tokens;
};
