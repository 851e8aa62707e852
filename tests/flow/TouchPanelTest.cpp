/*
 * Plays the part of a thumb on the touch panel and reads the outcome from one player's input.
 * Joystick callbacks and button handlers leave pending values on the panel, and the player's
 * update turns them into held flags and clears them. Directions stay pending while the player
 * lacks control or two players share the game. The tests therefore touch the panel first, call
 * Frame() and only then check flags, highlights and what is left pending. The last tests do the
 * same through the authored template and the button that switches the hero's look.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "character/PlayerInput.h"
#include "character/SwitchHeroControl.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/input/Input.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/RectTransform.h"
#include "flow/ControlHero.h"
#include "flow/FlexibleJoystick.h"
#include "flow/PlayerManager.h"
#include "progression/DataManager.h"
#include "progression/PartHeroItem.h"
#include "progression/PartItemManager.h"
#include "support/InputEngineTest.h"
#include "support/SwitchHeroControlAccess.h"

namespace {
// The touch panel with its joystick and highlights, read by one player's input.
class TouchPanelTest : public InputEngineTest {
 protected:
  ControlHero* panel = nullptr;
  OnScreenJoystick* stick = nullptr;
  PlayerInput* player = nullptr;
  void SetUp() override {
    InputEngineTest::SetUp();
    players = GameObject::Create("Players")->AddComponent<PlayerManager>();
    GameObject* root = GameObject::Create("Touch Controls");
    stick = GameObject::Create("Joystick")->AddComponent<OnScreenJoystick>();
    panel = root->AddComponent<ControlHero>();
    // Has to be set before the frame at the end of SetUp, or there would be no joystick to bind
    // and the tests' onMove and onRelease calls would not reach the panel.
    panel->joystick = Ref<OnScreenJoystick>(stick);
    // Each pair carries the address of a panel field, so the loop can assign the field through it.
    // The images start inactive, so one found active later was switched on by a touch.
    for (auto [name, effect] : {std::pair{"L", &panel->effectL}, std::pair{"R", &panel->effectR},
                                std::pair{"T", &panel->effectT}, std::pair{"B", &panel->effectB}}) {
      Image* image = GameObject::Create(std::string("Effect ") + name)->AddComponent<Image>();
      image->gameObject()->SetActive(false);
      *effect = Ref<Image>(image);
    }
    player = GameObject::Create("Hero")->AddComponent<PlayerInput>();
    FrameLoop::RunFrame(1.0f / 60.0f);  // the panel binds its joystick at its first frame
  }
  // Runs just the input and this player's update, not a whole engine frame. Input goes first so
  // that a key simulated before the call is seen by the player in the same step.
  void Frame() {
    Input::Update();
    player->Update();
  }
  // The four pending direction states as "udlr" digits: 1 pressed, - released, 0 none.
  std::string Directions() const {
    std::string s;
    for (int v : {panel->upPress, panel->downPress, panel->leftPress, panel->rightPress})
      s += v == 1 ? '1' : v == -1 ? '-' : '0';
    return s;
  }
  // Same order as Directions(): up, down, left, right. Here '-' means the highlight is off, while
  // there it means a released direction.
  std::string Highlights() const {
    std::string s;
    for (const Ref<Image>* e : {&panel->effectT, &panel->effectB, &panel->effectL, &panel->effectR})
      s += (*e)->gameObject()->activeSelf() ? '1' : '-';
    return s;
  }
  PlayerManager* players = nullptr;
};

// One row of the drag table. The ratio of the axes picks the directions: (30, 20) is right alone,
// (20, 30) up alone, and (30, 28), being nearly diagonal, gives both. The dead zone goes by axis,
// not by distance: (-9.9, 9.9) is about 14 from the centre and changes nothing, while (9, 40)
// counts because y is outside. A y of exactly 0 releases all four, as in (50, 0).
struct DragCase {
  float x, y;
  const char* directions;  // up, down, left, right after the drag
};
// Each drag starts from a fresh panel; inside the dead zone nothing changes.
const DragCase kDrags[] = {
    {50, 0, "----"},   {30, 20, "---1"},  {30, 28, "1--1"},      {20, 30, "1---"},   {-30, 20, "--1-"},
    {-20, 30, "1---"}, {-20, 20, "1-1-"}, {-20, -30, "-1--"},    {-30, -20, "--1-"}, {30, -28, "-1-1"},
    {20, -30, "-1--"}, {9, 9, "0000"},    {-9.9f, 9.9f, "0000"}, {9, 40, "1---"},    {10, 0, "----"},
};
}  // namespace

TEST_F(TouchPanelTest, JoystickDirectionsFollowTheRatiosOutsideTheDeadZone) {
  for (const DragCase& d : kDrags) {
    // Inside the dead zone the panel does not touch these values, so a leftover from the previous
    // row would be taken for this row's result.
    panel->upPress = panel->downPress = panel->leftPress = panel->rightPress = 0;
    panel->ControlJoyStick(d.x, d.y);
    EXPECT_EQ(Directions(), d.directions) << d.x << ", " << d.y;
  }
}

TEST_F(TouchPanelTest, TheJoystickHoldsInsideTheDeadZoneAndLiftingReleasesAll) {
  stick->onMove()(Vector2(30, 20));
  Frame();
  EXPECT_TRUE(player->right);
  EXPECT_EQ(Highlights(), "---1");
  // Adds no pending value, so the player keeps the flag it took over in the frame before.
  stick->onMove()(Vector2(4, 3));  // back near the centre, thumb still down
  Frame();
  EXPECT_TRUE(player->right);
  // This drag yields "1---": up is pressed and the other three are released, so right is let go in
  // the same frame that up begins.
  stick->onMove()(Vector2(-20, 30));
  Frame();
  EXPECT_FALSE(player->right);
  EXPECT_TRUE(player->up);
  EXPECT_EQ(Highlights(), "1---");
  // Marks all four directions as released; the next frame clears the player's flags and sets the
  // pending values back to 0.
  stick->onRelease()();
  Frame();
  EXPECT_FALSE(player->up || player->down || player->left || player->right);
  EXPECT_EQ(Highlights(), "----");
  EXPECT_EQ(Directions(), "0000") << "consumed by the player's input";
}

TEST_F(TouchPanelTest, OneTapOnAttackSetsBothAttacksAndIsConsumedEachUpdate) {
  panel->AttackDown();
  Frame();
  EXPECT_TRUE(player->primary && player->melee && player->submit);
  EXPECT_EQ(panel->attackPress, 0);
  // Nothing is pending any more, so the flags survive this update only because no release has
  // come.
  Frame();
  EXPECT_TRUE(player->primary) << "held until the release";
  panel->AttackUp();
  Frame();
  EXPECT_FALSE(player->primary || player->melee || player->submit);
}

TEST_F(TouchPanelTest, DirectionsTouchedDuringAnAttackWaitUntilControlReturns) {
  player->SetToPlayingInXYPlane(true);
  player->SetIsControl(false);
  // The touch arrives while the player has no control. It must stay on the panel as 1 and not be
  // lost, so that the frame after control returns can still take it.
  panel->UpDown();
  Frame();
  EXPECT_FALSE(player->up);
  EXPECT_EQ(panel->upPress, 1);
  player->SetIsControl(true);
  Frame();
  EXPECT_TRUE(player->up && player->jump) << "the touch's up jumps in side-on play too";
  EXPECT_EQ(panel->upPress, 0);
}

TEST_F(TouchPanelTest, WithTwoPlayersTheKeyboardLayoutsLeaveThePanelAlone) {
  // Changed after the player's first frame, so the player has to go by the current count when it
  // updates.
  players->totalPlayers = 2;
  panel->RightDown();
  panel->AttackDown();
  Frame();
  EXPECT_FALSE(player->right || player->primary);
  EXPECT_EQ(panel->rightPress, 1) << "still pending";
  EXPECT_EQ(panel->attackPress, 0) << "the attack is dropped at the end of every update";
}

TEST_F(TouchPanelTest, TheLatestPanelIsTheOneReadAndADestroyedOneIsNone) {
  EXPECT_EQ(ControlHero::Instance(), panel);
  auto* second = GameObject::Create("Second Panel")->AddComponent<ControlHero>();
  EXPECT_EQ(ControlHero::Instance(), second);
  Object::DestroyImmediate(second->gameObject());
  // The first panel is still alive but does not take over again: destroying the latest one leaves
  // no instance at all.
  EXPECT_EQ(ControlHero::Instance(), nullptr);
  Input::SimulateKey(KeyCode::D, true);
  Frame();  // no panel: the one-player keys alone
  EXPECT_TRUE(player->right);
}

TEST_F(TouchPanelTest, ThePanelsTemplateWiresItsButtonsAndJoystick) {
  // Set before the template is instantiated, so the layout is worked out for this size; the touch
  // at (600, 700) lies within it.
  Screen::SetSize(1920, 1080);
  GameObject* original = Resources::Load<GameObject>("Templates/Interface/TouchControls");
  ASSERT_TRUE(original);
  GameObject* copy = Instantiate(original);
  FrameLoop::RunFrame(1.0f / 60.0f);
  ControlHero* loaded = ControlHero::Instance();
  ASSERT_TRUE(loaded);
  // The copy is now the latest panel, so the fixture's player reads this one in the frames below.
  EXPECT_EQ(loaded->gameObject(), copy);
  ASSERT_TRUE(loaded->joystick && loaded->attackButton && loaded->upButton && loaded->downButton &&
              loaded->leftButton && loaded->rightButton && loaded->restartButton && loaded->switchHeroButton &&
              loaded->doorButton);
  for (const Ref<Image>* e : {&loaded->effectL, &loaded->effectR, &loaded->effectT, &loaded->effectB}) {
    ASSERT_TRUE(*e);
    EXPECT_FALSE((*e)->gameObject()->activeSelf()) << "highlights show only while held";
  }
  auto* area = copy->GetComponentInChildren<FlexibleJoystick>();
  ASSERT_TRUE(area);
  EXPECT_EQ(area->joystick.get(), loaded->joystick.get());
  // Brings the layout up to date before the rest position is read.
  Canvas::ForceUpdateCanvases();
  Vector3 rest = loaded->joystick->transform()->localPosition();
  EXPECT_EQ(Vector2(rest.x, rest.y), Vector2(FlexibleJoystick::kRestX, FlexibleJoystick::kRestY));

  // A thumb lands away from the rest: the stick comes to it, then goes back to rest on lifting.
  PointerEventData touch;
  touch.pointerId = 0;
  touch.position = Vector2(600, 700);
  area->OnPointerDown(touch);
  std::array<Vector3, 4> corners;
  // Corners 0 and 2 lie diagonally opposite, so their mean is the centre of the stick wherever its
  // pivot is.
  loaded->joystick->gameObject()->GetComponent<RectTransform>()->GetWorldCorners(corners);
  EXPECT_NEAR((corners[0].x + corners[2].x) / 2, 600, 1e-3);
  EXPECT_NEAR((corners[0].y + corners[2].y) / 2, 700, 1e-3);
  // Lifts the same pointer id that went down.
  area->OnPointerUp(touch);
  rest = loaded->joystick->transform()->localPosition();
  EXPECT_EQ(Vector2(rest.x, rest.y), Vector2(FlexibleJoystick::kRestX, FlexibleJoystick::kRestY));

  // The first pair of parentheses fetches the button's event and the second fires it. Going
  // through the event, not the panel's handler, tests the wiring done in the template.
  loaded->rightButton->onDown()();
  Frame();
  EXPECT_TRUE(player->right);
  EXPECT_TRUE(loaded->effectR->gameObject()->activeSelf());
  loaded->rightButton->onUp()();
  Frame();
  EXPECT_FALSE(player->right);
}

// The developer button dresses the highest hero in looks 0 and 1 in turn, each kept.
TEST_F(TouchPanelTest, TheSwitchHeroButtonTakesTheLooksInTurn) {
  // A look saved earlier would otherwise decide where the turn begins.
  PlayerPrefs::DeleteKey("currentHero");
  GameObject::Create("Units")->AddComponent<UnitManager>();
  auto* catalogue = GameObject::Create("Looks")->AddComponent<PartItemManager>();
  // The order matters: Tie becomes look 0 and Cloak look 1, the indices checked below.
  for (const char* name : {"Tie", "Cloak"}) {
    auto* look = ScriptableObject::CreateInstance<PartHeroItem>();
    look->SetName(name);
    catalogue->listPartHeroItem.emplace_back(look);
  }
  GameObject* heroObject = GameObject::Create("Switched Hero");
  // Kept inactive while it is put together, so the unit has its faction and its look control
  // before the object goes live.
  heroObject->SetActive(false);
  heroObject->AddComponent<Unit>()->AssignNewFaction(FactionType::Hero, 0.0f);
  auto* looks = heroObject->AddComponent<SwitchHeroControl>();
  heroObject->SetActive(true);
  FrameLoop::RunFrame(1.0f / 60.0f);
  // The first press gives look 0, the second look 1, and the third shows that the turn comes back
  // to 0.
  for (const char* wearing : {"Tie", "Cloak", "Tie"}) {
    panel->TestSwitchHero();
    ASSERT_TRUE(SwitchHeroControlAccess::Wearing(looks));
    EXPECT_EQ(SwitchHeroControlAccess::Wearing(looks)->name(), wearing);
    // The look worn and the index saved must change together on every press.
    EXPECT_EQ(DataManager::CurrentHero(), std::string(wearing) == "Cloak" ? 1 : 0);
  }
  PlayerPrefs::DeleteKey("currentHero");
}
