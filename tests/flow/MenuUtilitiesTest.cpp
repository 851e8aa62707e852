// Small menu pieces: the scroll that follows the selection, the tips in turn, the sliding entrance,
// the first selection, and the display that sinks away.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "flow/AnimationUI.h"
#include "flow/HUDHolder.h"
#include "flow/ScrollRectFocus.h"
#include "flow/SelectFirstButton.h"
#include "flow/ThumbTips.h"
#include "support/AuthoredFields.h"
#include "support/EngineTest.h"

namespace {
// Each test builds its components in code and fills their fields through Author, so the order of
// adding, authoring and running frames decides which values a component sees when it wakes.
class MenuUtilitiesTest : public EngineTest {
 protected:
  // Runs n frames of 1/60 second each, so Frames(30) covers half a second.
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) FrameLoop::RunFrame(1.0f / 60);
  }
  // A scroll list of `children` entries in `columns` columns, focused by their place in the list.
  ScrollRectFocus* List(int children, int columns, GameObject** child7 = nullptr) {
    GameObject* view = GameObject::Create("List");
    EnsureRectTransform(view);
    GameObject* content = GameObject::Create("Content");
    content->transform()->SetParent(view->transform());
    RectTransform* contentRect = EnsureRectTransform(content);
    // Entries are parented in creation order, so entry i is child i of the content. child7 is
    // written only when the list has more than seven entries; with fewer, the caller's pointer
    // keeps its value.
    for (int i = 0; i < children; ++i) {
      GameObject* entry = GameObject::Create("Entry " + std::to_string(i));
      EnsureRectTransform(entry);
      entry->transform()->SetParent(content->transform());
      if (i == 7 && child7) *child7 = entry;
    }
    view->AddComponent<ScrollRect>()->content = Ref<RectTransform>(contentRect);
    auto* focus = view->AddComponent<ScrollRectFocus>();
    // The strings must match the component's field names, so a renamed field has to be renamed
    // here as well.
    Author(*focus, "_contentRectTransform", contentRect);
    Author(*focus, "_focusByPositionInHeirarchy", true);
    Author(*focus, "_columnCount", columns);
    return focus;
  }
};
}  // namespace

TEST_F(MenuUtilitiesTest, ScrollFocusByPlaceInTheList) {
  // Index 7 in three columns falls on row 7 / 3 = 2, counting from zero. Ten entries fill four
  // rows, so the last row is 3 and the position is 1 - 2/3, with 1 at the top of the list.
  GameObject* seventh = nullptr;
  ScrollRectFocus* focus = List(10, 3, &seventh);
  ASSERT_TRUE(seventh);
  // Four rows; the eighth entry is on the third.
  EXPECT_NEAR(focus->GetNormalizedScrollPosition(seventh->GetComponent<RectTransform>()), 1.0f - 2.0f / 3.0f, 1e-5f);
  GameObject* only = nullptr;
  ScrollRectFocus* single = List(3, 3, &only);
  // Three entries in three columns make a single row. The distance between first and last row is
  // then zero, and the position must still be exactly 1 rather than the result of dividing by it.
  EXPECT_EQ(
      single->GetNormalizedScrollPosition(
          single->gameObject()->transform()->GetChild(0)->GetChild(1)->gameObject()->GetComponent<RectTransform>()),
      1.0f);
}

TEST_F(MenuUtilitiesTest, SelectingAnEntryGlidesTheListToIt) {
  GameObject* seventh = nullptr;
  ScrollRectFocus* focus = List(10, 3, &seventh);
  auto* events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  Frames(1);
  events->SetSelectedGameObject(seventh);
  Frames(1);
  // The target is checked rather than the scroll itself, because the list glides and one frame
  // does not bring it there.
  EXPECT_NEAR(focus->TargetScrollPosition(), 1.0f / 3.0f, 1e-5f);
}

TEST_F(MenuUtilitiesTest, EachNewTipShowsTheNextOne) {
  std::string shown[4];
  // Every round makes a new ThumbTips, so the turn has to be kept outside the single component.
  // The fourth one wraps round to the first of the three tips.
  for (auto& s : shown) {
    GameObject* go = GameObject::Create("Tip");
    auto* text = go->AddComponent<TextMesh>();
    auto* tips = go->AddComponent<ThumbTips>();
    Author(*tips, "text", text);
    Author(*tips, "_tips", std::vector<std::string>{"a", "b", "c"});
    Frames(1);
    s = text->text();
  }
  EXPECT_EQ(shown[0], "a");
  EXPECT_EQ(shown[1], "b");
  EXPECT_EQ(shown[2], "c");
  EXPECT_EQ(shown[3], "a");
}

TEST_F(MenuUtilitiesTest, ShowingThePanelAgainRestartsItsSlide) {
  GameObject* panel = GameObject::Create("Panel");
  // The panel stays inactive until its fields are authored, so the slide first starts with the
  // real end points and duration.
  panel->SetActive(false);
  auto* slide = panel->AddComponent<AnimationUI>();
  Author(*slide, "type", TypeAnimUI::Type1);
  Author(*slide, "posFirst", Vector2(-500, 0));
  Author(*slide, "posEnd", Vector2(0, 0));
  Author(*slide, "timeMove", 1.0f);
  panel->SetActive(true);
  Time::SetTimeScale(0.0f);  // the slide runs on real time
  // Thirty frames are half of the one-second move, so x must lie strictly between the ends; the
  // exact easing is left open.
  Frames(30);
  const float halfway = panel->transform()->localPosition().x;
  EXPECT_GT(halfway, -500.0f);
  EXPECT_LT(halfway, 0.0f);
  panel->SetActive(false);
  panel->SetActive(true);
  // No frame runs between showing the panel and this check: enabling it must itself put it back at
  // the start.
  EXPECT_EQ(panel->transform()->localPosition().x, -500.0f);
  // Seventy frames are about 1.17 seconds, enough for a full slide from the start.
  Frames(70);
  EXPECT_NEAR(panel->transform()->localPosition().x, 0.0f, 1e-4f);
  // The time scale is static state, not part of the panel, so it is put back by hand.
  Time::SetTimeScale(1.0f);
}

TEST_F(MenuUtilitiesTest, FirstButtonIsSelectedAtTheFirstFrame) {
  auto* events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  GameObject* play = GameObject::Create("Play");
  EnsureRectTransform(play);
  play->AddComponent<Button>();
  auto* first = GameObject::Create("Menu")->AddComponent<SelectFirstButton>();
  // The button is authored after the component is added but before the first frame, which is when
  // the selection is made.
  Author(*first, "_firstSelected", play);
  Frames(1);
  EXPECT_EQ(events->currentSelectedGameObject(), play);
  EXPECT_EQ(events->firstSelectedGameObject.get(), play);
}

TEST_F(MenuUtilitiesTest, HiddenDisplaySinksOnGameTime) {
  auto* hud = GameObject::Create("HUD")->AddComponent<HUDHolder>();
  Frames(1);
  hud->Hide();
  Frames(60);
  // One second of sinking covers about 90 units, or 1.5 a frame, so the tolerance of 2 allows for
  // one frame more or less.
  EXPECT_NEAR(hud->transform()->position().y, -90.0f, 2.0f);
  hud->QuickHide();
  // QuickHide drops the display a further 1000 units at once, from wherever it already is, without
  // waiting for a frame.
  EXPECT_NEAR(hud->transform()->position().y, -1090.0f, 2.0f);
}
