#pragma once
#include "engine/base/Ref.h"
#include "flow/SettingGame.h"

// The pause panel a scene authors, for tests that build the settings in code.
struct SettingGameAccess {
  static void SetPanel(SettingGame* settings, GameObject* panel) { settings->panelSetting = Ref<GameObject>(panel); }
};
