#pragma once
#include "flow/GameOverUI.h"

// The floor-cleared panel a scene authors, for tests that build the screen in code.
class GameOverUITestAccess {
 public:
  static void SetPanel(GameOverUI* ui, GameObject* panel) { ui->gameWin = Ref<GameObject>(panel); }
};
