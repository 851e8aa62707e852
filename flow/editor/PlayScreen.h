#pragma once
#include "engine/base/Ref.h"
#include "flow/editor/CustomGameScreen.h"

class Button;
class Text;

// The last tab: what the company holds, and the button that starts its game.
class PlayScreen : public CustomGameScreen {
  CO_OBJECT(PlayScreen, CustomGameScreen)
 public:
  void Awake() override;
  void Setup(CustomGameData* customGameData) override;
  void Update() override;

 private:
  Ref<Button> _playButton;
  Ref<Text> _summaryText;
};
