/*
 * Drives menu selection with a simulated pad and checks how two players' cursors divide one frame
 * between them. A pad test sets the stick, calls Input::Update to turn that into the frame's
 * input, and only then lets the module read it and move the event system's selection; leaving out
 * the update would leave the module with the old state. The cursor tests use no pad: they move
 * cursors between the same two buttons, which serve there only as parents. The fixture's selection
 * starts on the top button, and the pad tests count their steps from it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Gamepads.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "flow/IndividualPlayerUIController.h"
#include "flow/MultiInputModule.h"
#include "flow/PlayerCursor.h"
#include "flow/SelectionManager.h"
#include "support/AuthoredFields.h"
#include "support/InputEngineTest.h"

namespace {
// A column of two menu buttons under the game's input module, driven by an injected pad.
class MenuNavigationTest : public InputEngineTest {
 protected:
  EventSystem* events = nullptr;
  MultiInputModule* module = nullptr;
  Button* top = nullptr;
  Button* bottom = nullptr;
  void SetUp() override {
    InputEngineTest::SetUp();
    GameObject* es = GameObject::Create("EventSystem");
    events = es->AddComponent<EventSystem>();
    module = es->AddComponent<MultiInputModule>();
    top = GameObject::Create("Top")->AddComponent<Button>();
    bottom = GameObject::Create("Bottom")->AddComponent<Button>();
    // Explicit navigation follows only the links set here, so the buttons need no layout. Nothing
    // is linked above the top or below the bottom, and the D-pad test relies on that dead end.
    for (Button* b : {top, bottom}) b->navigation.mode = NavigationMode::Explicit;
    top->navigation.selectOnDown = Ref<Selectable>(bottom);
    bottom->navigation.selectOnUp = Ref<Selectable>(top);
    events->SetSelectedGameObject(top->gameObject());
  }
  GameObject* Selected() const { return events->currentSelectedGameObject(); }
};
}  // namespace

TEST_F(MenuNavigationTest, ADPadPressMovesTheSelectionOncePerPress) {
  EXPECT_FALSE(module->SendDPadMoveEventToSelectedObject(*events)) << "no pad";
  Gamepads::Attach(3, "Pad");
  Input::SimulatePadStick(3, GamepadStickId::DPad, Vector2(0, -1));
  Input::Update();
  // True means the press was used to move the selection; y = -1 is down, so it follows the top
  // button's selectOnDown.
  EXPECT_TRUE(module->SendDPadMoveEventToSelectedObject(*events));
  EXPECT_EQ(Selected(), bottom->gameObject());
  // An update with the stick unchanged turns the press into a hold, and a hold must not move the
  // selection again.
  Input::Update();  // still held: no new press
  EXPECT_FALSE(module->SendDPadMoveEventToSelectedObject(*events));
  Input::SimulatePadStick(3, GamepadStickId::DPad, Vector2(0, 0));
  Input::Update();
  EXPECT_FALSE(module->SendDPadMoveEventToSelectedObject(*events)) << "a release is no press";
  // The stick had to return to the centre first for this to count as a new press. The selection is
  // already on the bottom button, which has no link downwards, so the call reports false and the
  // selection stays.
  Input::SimulatePadStick(3, GamepadStickId::DPad, Vector2(0, -1));
  Input::Update();
  EXPECT_FALSE(module->SendDPadMoveEventToSelectedObject(*events)) << "nothing below the bottom: not used";
  EXPECT_EQ(Selected(), bottom->gameObject());
}

TEST_F(MenuNavigationTest, OneFrameOfTheModuleMovesOneStep) {
  Gamepads::Attach(3, "Pad");
  Input::SimulatePadStick(3, GamepadStickId::DPad, Vector2(0, -1));
  Input::Update();
  module->Process(*events);
  EXPECT_EQ(Selected(), bottom->gameObject());
  // The centred frame between the two moves is processed as well, so the module sees the release
  // before the stick goes up and the bottom button's selectOnUp leads back to the top.
  Input::SimulatePadStick(3, GamepadStickId::DPad, Vector2(0, 0));
  Input::Update();
  module->Process(*events);
  Input::SimulatePadStick(3, GamepadStickId::DPad, Vector2(0, 1));
  Input::Update();
  module->Process(*events);
  EXPECT_EQ(Selected(), top->gameObject());
}

TEST_F(MenuNavigationTest, TheLastSelectedItemComesBackWhenTheSelectionIsLost) {
  auto* manager = GameObject::Create("Selection")->AddComponent<SelectionManager>();
  // The remembered item is deliberately not the selected one. The first frame must neither jump to
  // it nor overwrite it with the top button, or the last check would not find the bottom one.
  manager->lastSelectedObject = Ref<GameObject>(bottom->gameObject());
  FrameLoop::RunFrame(1.0f / 60.0f);
  EXPECT_EQ(Selected(), top->gameObject()) << "a selection is left alone";
  events->SetSelectedGameObject(nullptr);
  FrameLoop::RunFrame(1.0f / 60.0f);
  EXPECT_EQ(Selected(), bottom->gameObject());
}

namespace {
// A cursor with its two frame halves, set up for a player, and an item to put it on.
// `materials`, when given, gets the cursor's materials per player number.
PlayerCursor* MakeCursor(int player, std::vector<std::shared_ptr<Material>>* materials = nullptr) {
  GameObject* go = GameObject::Create("Cursor " + std::to_string(player));
  auto* cursor = go->AddComponent<PlayerCursor>();
  // The order of creation counts: the left half becomes child 0 and the right half child 1, which
  // is how Frame below tells them apart. Each string names both the object and the cursor field it
  // is put into.
  for (const char* half : {"_leftHalf", "_rightHalf"}) {
    GameObject* h = GameObject::Create(half);
    h->transform()->SetParent(go->transform(), false);
    Author(*cursor, half, h);
  }
  // The position in the list is the player number: player 0 gets red, player 1 blue.
  const std::vector<std::shared_ptr<Material>> colours = {Material::Create(ShaderKind::Unlit, Color::red),
                                                          Material::Create(ShaderKind::Unlit, Color::blue)};
  Author(*cursor, "_cursorMaterials", colours);
  if (materials) *materials = colours;
  GameObject::Create("Frame")->AddComponent<Image>()->transform()->SetParent(go->transform(), false);
  auto* controller = GameObject::Create("Controller")->AddComponent<IndividualPlayerUIController>();
  // The controller gets its player number before the cursor receives it, and the cursor's halves
  // and materials are in place by then too, so the cursor's Setup finds everything it may need.
  controller->Setup(player);
  cursor->Setup(controller);
  return cursor;
}
// Which halves show: "LR", "L-", "-R"; "hidden" when the cursor is.
std::string Frame(const PlayerCursor* c) {
  // A hidden cursor is reported first, because its halves keep their own active flags and could
  // still read as shown.
  if (!c->gameObject()->activeSelf()) return "hidden";
  const auto shows = [c](int half) { return c->transform()->GetChild(half)->gameObject()->activeSelf(); };
  return std::string(shows(0) ? "L" : "-") + (shows(1) ? "R" : "-");
}
}  // namespace

TEST_F(MenuNavigationTest, APlayersCursorTakesItsColourAndStartsHidden) {
  std::vector<std::shared_ptr<Material>> materials;
  PlayerCursor* second = MakeCursor(1, &materials);
  EXPECT_EQ(Frame(second), "hidden");
  EXPECT_EQ(second->PlayerUIController()->PlayerNumber(), 1);
  // The search must include inactive objects, since the cursor is still hidden at this point.
  Image* frame = second->gameObject()->GetComponentInChildren<Image>(true);
  ASSERT_TRUE(frame && frame->material);
  // This asks for the very material handed to the cursor, not merely one of the same colour.
  EXPECT_EQ(frame->material, materials[1]);
}

TEST_F(MenuNavigationTest, TwoCursorsOnOneItemShareTheFrameHalfAndHalf) {
  Transform* play = top->transform();
  Transform* quit = bottom->transform();
  PlayerCursor* first = MakeCursor(0);
  PlayerCursor* second = MakeCursor(1);
  first->MoveToParent(play);
  second->MoveToParent(quit);
  EXPECT_EQ(Frame(first), "LR");
  EXPECT_EQ(Frame(second), "LR");
  EXPECT_EQ(second->transform()->parent(), quit);
  // The cursor sits exactly on its new parent, with no offset kept from where it was before.
  EXPECT_EQ(second->transform()->localPosition(), Vector3(0, 0, 0));
  second->MoveToParent(play);  // a shown cursor joins the first on its item
  EXPECT_EQ(Frame(second), "-R");
  first->MoveToParent(quit);  // leaving gives the one left behind its whole frame back
  EXPECT_EQ(Frame(second), "LR");
  EXPECT_EQ(Frame(first), "LR");
  // The first player arrives last this time and still gets the left half, so the side depends on
  // the player and not on who came first.
  first->MoveToParent(play);
  EXPECT_EQ(Frame(first), "L-");
}
