/*
 * Shows a live summary of the company and a button that starts its game. Setup fills the text at
 * once by calling Update, which then rebuilds it from the record on later updates, so edits made
 * in other tabs appear without being announced.
 */
#include "flow/editor/PlayScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/editor/CustomGameSetupUI.h"
#include "flow/editor/EditorWidgets.h"

CO_REGISTER(PlayScreen, CustomGameScreen) {}

void PlayScreen::Awake() {
  CustomGameScreen::Awake();
  namespace EW = EditorWidgets;
  EW::Panel(transform(), "Back", Vector2(0, 0), Vector2(1800, 820));
  _summaryText = Ref<Text>(EW::Label(transform(), "Summary", "", Vector2(0, 150), Vector2(1400, 300), 44));
  _playButton =
      Ref<Button>(EW::MakeButton(transform(), "Play", "PLAY COMPANY", Vector2(0, -200), Vector2(700, 140), 56));
  _playButton->onClick().Add([this] {
    // Without a setup UI instance the click does nothing.
    if (auto* setup = CustomGameSetupUI::Instance()) setup->PlayGame(this);
  });
}

void PlayScreen::Setup(CustomGameData* customGameData) {
  CustomGameScreen::Setup(customGameData);
  Update();
}

void PlayScreen::Update() {
  CustomGameScreen::Update();
  const CustomGameData* data = GetCustomGameData();
  if (!data || !_summaryText) return;
  size_t waves = 0;
  // Entries are counted, not enemies: floors with 3 and 2 entries read as "2 floors, 5 wave
  // entries".
  for (const CustomFloorData& f : data->floors) waves += f.waves.size();
  _summaryText->SetText(std::to_string(data->floors.size()) + " floors, " + std::to_string(waves) + " wave entries\n" +
                        std::to_string(data->playerMoves.size()) + " moves, " +
                        std::to_string(data->playerPassives.size()) + " passives");
}
