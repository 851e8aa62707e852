#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/scene/Behaviour.h"

class Button;

// A settings panel: the sound and music switches (each shown by one of two icons, off and on),
// the pause button that opens the panel over the run, and the button back to the menu.
class SettingGame : public Behaviour {
  CO_OBJECT(SettingGame, Behaviour)
 public:
  void Sound();
  void Music();
  void PauseOn();
  void MainMenu();

  void Fields(FieldVisitor& v) override;
  void Start() override;

 private:
  friend struct SettingGameAccess;
  static void ShowIcon(const std::vector<Ref<GameObject>>& icons, int index);
  void Bind(const Ref<Button>& button, void (SettingGame::*action)());
  void HidePanel();

  // Index 0 shows the switch off, index 1 on.
  std::vector<Ref<GameObject>> btSound;
  std::vector<Ref<GameObject>> btMusic;
  Ref<GameObject> panelSetting;
  // The buttons the scene binds to the operations (any may be absent).
  Ref<Button> _soundButton, _musicButton, _pauseButton, _menuButton, _closeButton;
  std::vector<Signal<>::Token> _tokens;
};
