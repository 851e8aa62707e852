// One player answers a present's remove or swap on the move bar with the keyboard alone: the
// arrows walk the cards and Return picks, as the confirm button does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/Unit.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputModule.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "flow/PauseMenuContoller.h"
#include "progression/MoveListObject.h"
#include "progression/MoveManager.h"
#include "progression/MoveUI.h"
#include "progression/MoveUIManager.h"
#include "progression/PlayerPromotion.h"
#include "progression/UpgradeManager.h"
#include "support/HeroStateTest.h"
#include "support/PromotionMenuAccess.h"

namespace {
// Sends simulated key presses through the UI stack and compares the order of the moves left in the
// list. SetUp builds the event system, the menu object with its managers and a row on a canvas,
// then gives the hero the list obtained from the move manager. A test fills that list with Own,
// opens the menu for an action, presses keys with Tap and reads the result with Names. Own has to
// come before the menu opens, because it also rebuilds the cards and sets their places.
class MoveBarKeysTest : public HeroStateTest {
 protected:
  void SetUp() override {
    HeroStateTest::SetUp();
    UiSystem::Start();
    GameObject* events = GameObject::Create("EventSystem");
    events->AddComponent<EventSystem>();
    events->AddComponent<StandaloneInputModule>();
    GameObject* game = GameObject::Create("Menu");
    menu = game->AddComponent<PauseMenuContoller>();
    game->AddComponent<PlayerPromotion>();
    moves = game->AddComponent<MoveManager>();
    upgrades = game->AddComponent<UpgradeManager>();
    bar = game->AddComponent<MoveUIManager>();
    Canvas* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    canvas->referenceResolution = Vector2(1280, 720);
    GameObject* row = GameObject::Create("Row");
    row->transform()->SetParent(canvas->transform(), false);
    RectTransform* rt = row->AddComponent<RectTransform>();
    rt->SetSizeDelta(Vector2(500, 100));
    GameObject* moveCard = GameObject::Create("Move Card");
    moveCard->AddComponent<RectTransform>()->SetSizeDelta(Vector2(70, 70));
    moveCard->AddComponent<Button>();
    moveCard->AddComponent<MoveUI>();
    // Switched off before the bar receives it, so that this object does not act as one more
    // selectable button beside the cards in the row.
    moveCard->SetActive(false);
    MoveBarTestAccess::Author(bar, rt, moveCard);
    list = moves->GetMoveListAndAssignHero(hero->GetUnit(), 0);
    hero->AssignMoveList(list);
    Frames(1);
  }
  void TearDown() override {
    UiSystem::Stop();
    HeroStateTest::TearDown();
  }
  void Own(const std::vector<std::string>& names) {
    // Emptied in place and not replaced, because the hero holds the same shared list.
    list->moves.clear();
    for (const std::string& n : names) {
      auto* m = State<CharacterMovementState>(n);
      m->moveName = n;
      list->AddMove(m);
    }
    bar->ResetMoveListUI();
    // Places the cards at x 0, 100 and 200, so that the arrow keys have a definite left-to-right
    // order to follow.
    for (size_t i = 0; i < bar->Row(0).size(); i++)
      bar->Row(0)[i]->GetComponent<RectTransform>()->SetAnchoredPosition(Vector2(100.0f * static_cast<float>(i), 0));
    Frames(1);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const MoveObject& m : list->moves) out.push_back(m.characterMovementState->name());
    return out;
  }
  // The frames after the release matter as much as those after the press: without them, two taps
  // of one key could read as a single long hold.
  static void Tap(KeyCode key) {
    Key(key, true);
    Frames(2);
    Key(key, false);
    Frames(2);
  }
  PauseMenuContoller* menu = nullptr;
  MoveManager* moves = nullptr;
  UpgradeManager* upgrades = nullptr;
  MoveUIManager* bar = nullptr;
  std::shared_ptr<MoveListObject> list;
};

TEST_F(MoveBarKeysTest, OnePlayerRemovesOrSwapsWithTheArrowsAndReturn) {
  struct Case {
    UpgradeScreenStates action;
    std::vector<KeyCode> keys;
    std::vector<std::string> after;
  };
  // The first card starts out selected, so Return alone purges A. In the last case Right and
  // Return take B, then Right and Return swap it with C, which gives A, C, B.
  const Case cases[] = {
      {UpgradeScreenStates::Purge, {KeyCode::Return}, {"B", "C"}},
      {UpgradeScreenStates::Purge, {KeyCode::RightArrow, KeyCode::Return}, {"A", "C"}},
      {UpgradeScreenStates::Swap, {KeyCode::Return, KeyCode::RightArrow, KeyCode::Return}, {"B", "A", "C"}},
      {UpgradeScreenStates::Swap,
       {KeyCode::RightArrow, KeyCode::Return, KeyCode::RightArrow, KeyCode::Return},
       {"A", "C", "B"}},
  };
  // The cases share one fixture without a reset, so each refills the list and relies on the case
  // before it having closed the menu.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.after));
    Own({"A", "B", "C"});
    ASSERT_TRUE(menu->OpenForMoveAction(c.action));
    Frames(FramesFor(0.6f));  // the move cards switch on
    for (KeyCode k : c.keys) Tap(k);
    EXPECT_EQ(Names(), c.after);
    EXPECT_EQ(upgrades->upgradeScreenStates(), UpgradeScreenStates::Normal);
    // The action is back to Normal right after the keys, but the menu gets another 0.4 seconds
    // before it must be closed.
    Frames(FramesFor(0.4f));
    EXPECT_FALSE(menu->IsMenuOpen()) << "the pick ended the menu";
  }
}
}  // namespace
