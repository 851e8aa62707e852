/*
 * Runs a settings panel in the pause menu. Start loads the motion blur choice, shows it on the
 * icon and binds the buttons, and OnDestroy drops those bindings. The choice is static, so it is
 * shared by every instance and can be asked for without one. ToggleSettingsPanel swaps the panel
 * with the menu's buttons and moves the focus to match.
 */
#include "presentation/DisableLightForBetterPerformance.h"

#include "engine/base/FieldVisitor.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Light.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/PauseMenu.h"
#include "presentation/DisableSound.h"

CO_REGISTER(DisableLightForBetterPerformance, Behaviour) {}
CO_RESET_STATICS(DisableLightForBetterPerformance) {
  _onlyHasAveragePC = false;
  _onlyHasWeakPC = false;
  _disableMotionBlur = false;
  // Clearing this flag makes the next question or toggle read the stored choice again.
  _motionBlurLoaded = false;
}

void DisableLightForBetterPerformance::LoadMotionBlurChoice() {
  if (_motionBlurLoaded) return;
  _motionBlurLoaded = true;
  // With nothing stored the default of 0 leaves motion blur on.
  _disableMotionBlur = PlayerPrefs::GetInt(kMotionBlurKey, 0) == 1;
}

bool DisableLightForBetterPerformance::IsMotionBlurDisabled() {
  // Loads first, so the answer is right even if no panel has started yet.
  LoadMotionBlurChoice();
  return _disableMotionBlur;
}

void DisableLightForBetterPerformance::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_worksOnPowerfulPC", _worksOnPowerfulPC);
  v.Field("_worksOnAveragePC", _worksOnAveragePC);
  v.Field("_worksOnWeakPC", _worksOnWeakPC);
  v.Field("_checkedIcon", _checkedIcon);
  v.Field("_uncheckedIcon", _uncheckedIcon);
  v.Field("_buttonImage", _buttonImage);
  v.Field("_buttonImageWeak", _buttonImageWeak);
  v.Field("_buttonImageMotionBlur", _buttonImageMotionBlur);
  v.Field("_hasLoadedPerformanceSettings", _hasLoadedPerformanceSettings);
  v.Field("_buttonsParent", _buttonsParent);
  v.Field("_graphicSettingsPanel", _graphicSettingsPanel);
  v.Field("settingIsOpen", settingIsOpen);
  v.Field("_eventSystem", _eventSystem);
  v.Field("_motionBlurButton", _motionBlurButton);
  v.Field("_musicButton", _musicButton);
  v.Field("_closeButton", _closeButton);
}

void DisableLightForBetterPerformance::Bind(const Ref<Button>& button,
                                            void (DisableLightForBetterPerformance::*action)()) {
  // An absent button is skipped. The handler captures `this`, so its token is kept in `_tokens`
  // until OnDestroy clears them.
  if (Button* b = button.get()) _tokens.push_back(b->onClick().Connect([this, action] { (this->*action)(); }));
}

void DisableLightForBetterPerformance::Start() {
  LoadMotionBlurChoice();
  // The checked icon means that motion blur is off.
  if (Image* image = _buttonImageMotionBlur.get()) image->SetSprite(_disableMotionBlur ? _checkedIcon : _uncheckedIcon);
  Bind(_motionBlurButton, &DisableLightForBetterPerformance::ToggleMotionBlur);
  Bind(_musicButton, &DisableLightForBetterPerformance::ToggleMusic);
  Bind(_closeButton, &DisableLightForBetterPerformance::ClosePanel);
}

void DisableLightForBetterPerformance::OnDestroy() { _tokens.clear(); }

void DisableLightForBetterPerformance::ToggleMotionBlur() {
  // The flip must start from the stored value. With 1 stored but not yet loaded, flipping the
  // default false would store 1 again instead of 0.
  LoadMotionBlurChoice();
  _disableMotionBlur = !_disableMotionBlur;
  PlayerPrefs::SetInt(kMotionBlurKey, _disableMotionBlur ? 1 : 0);
  if (Image* image = _buttonImageMotionBlur.get()) image->SetSprite(_disableMotionBlur ? _checkedIcon : _uncheckedIcon);
}

void DisableLightForBetterPerformance::ToggleMusic() {
  if (auto* sound = DisableSound::Instance()) sound->ToggleSound();
}

void DisableLightForBetterPerformance::ToggleSettingsPanel(bool toggleOn) {
  // An event system set in the scene wins over the current one.
  EventSystem* events = _eventSystem ? _eventSystem.get() : EventSystem::current();
  GameObject* panel = _graphicSettingsPanel ? _graphicSettingsPanel->gameObject() : nullptr;
  settingIsOpen = toggleOn;
  if (toggleOn && events) events->SetSelectedGameObject(nullptr);
  if (panel) panel->SetActive(toggleOn);
  // The menu's buttons are shown exactly when the panel is not, so the two never take turns out of
  // step.
  if (GameObject* buttons = _buttonsParent.get()) buttons->SetActive(!toggleOn);
  GameObject* focus = nullptr;
  if (toggleOn) {
    // On opening, the focus goes to the object that holds the button image; on closing, to the
    // main menu button. If neither is found, null is passed on.
    if (const Image* image = _buttonImage.get())
      if (Transform* parent = image->transform()->parent()) focus = parent->gameObject();
  } else if (const PauseMenu* menu = PauseMenu::Instance()) {
    focus = menu->MainMenuButton();
  }
  if (auto* menu = PauseMenu::Instance()) menu->FocusForPlayers(focus);
}

void DisableLightForBetterPerformance::EnableLight() {
  if (auto* light = GetComponent<Light>()) light->SetEnabled(true);
}
