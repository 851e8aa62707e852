// The player-count panel: it rises into view and bounces the interface, a card names itself while
// selected, and pressing a card sets the run up for that many players, slides the panel away and
// shows the mode-select screen.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/NoPlayersScreen.h"
#include "flow/PlayerCard.h"
#include "presentation/UIShake.h"
#include "progression/GameProgressManager.h"
#include "progression/GameState.h"
#include "support/AuthoredFields.h"
#include "support/EngineTest.h"

namespace {
class PlayerCountPanelTest : public EngineTest {
 protected:
  static void Frames(int n) {
    for (int i = 0; i < n; i++) FrameLoop::RunFrame(1.0f / 60);
  }
};

TEST_F(PlayerCountPanelTest, APressedCardSetsThePlayersAndThePanelGivesWayToTheModes) {
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<RectTransform>();
  UIShake* shake = canvas->AddComponent<UIShake>();
  GameObject* modes = GameObject::Create("Mode Select");
  GameObject* holder = GameObject::Create("Holder");
  RectTransform* holderRect = holder->AddComponent<RectTransform>();
  Text* name = GameObject::Create("Name")->AddComponent<Text>();
  GameObject* panel = GameObject::Create("Panel");
  panel->SetActive(false);
  auto* screen = panel->AddComponent<NoPlayersScreen>();
  Author(*screen, "_modeSelectScreen", modes);
  Author(*screen, "_screenHolder", holderRect);
  GameObject* border = GameObject::Create("Border");
  auto* card = GameObject::Create("Two Players")->AddComponent<PlayerCard>();
  Author(*card, "noPlayerScreen", screen);
  Author(*card, "_noOfPlayers", 2);
  Author(*card, "_nameText", name);
  Author(*card, "_name", "2 PLAYERS");
  Author(*card, "_border", border);
  panel->SetActive(true);
  EXPECT_FALSE(modes->activeSelf()) << "hidden while the panel shows";
  EXPECT_FLOAT_EQ(holderRect->anchoredPosition().y, -2000.0f);
  // 3400 units a second: a thousand take 18 frames.
  Frames(17);
  EXPECT_LT(holderRect->anchoredPosition().y, -1000.0f);
  EXPECT_LE(shake->yShakeTime, 0.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(holderRect->anchoredPosition().y, -1000.0f);
  EXPECT_GT(shake->yShakeTime, 0.0f) << "the arrival bounces the interface";
  EXPECT_FALSE(screen->IsMoving());

  BaseEventData e;
  card->OnSelect(e);
  EXPECT_EQ(name->text(), "2 PLAYERS");
  EXPECT_TRUE(border->activeSelf());
  card->SelectCard();
  ASSERT_TRUE(GameProgressManager::CurrentGameState());
  EXPECT_EQ(GameProgressManager::CurrentGameState()->playerList.size(), 2u);
  Frames(8);  // a tenth of a second of real time
  EXPECT_TRUE(screen->HasExited());
  EXPECT_TRUE(modes->activeSelf());
  Frames(25);  // a thousand units at 3000 a second
  EXPECT_FLOAT_EQ(holderRect->anchoredPosition().y, 0.0f);
  EXPECT_FALSE(panel->activeSelf()) << "the panel's work is done";
}
}  // namespace
