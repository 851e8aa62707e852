/*
 * Feeds simulated keys, sticks and pad buttons through the input layer into player components and
 * checks the action flags that come out. A test first sets up its players and pads, then queues
 * input and runs a frame, which updates the input layer before the players. Flags mostly change on
 * edges, a press, a release or a threshold crossing, so the order of frames matters as much as the
 * values. Pads are either handed to a player directly or shared out when the players start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/PlayerInput.h"
#include "engine/input/Gamepads.h"
#include "engine/scene/GameObject.h"
#include "flow/PauseMenuContoller.h"
#include "flow/PlayerManager.h"
#include "progression/DataManager.h"
#include "support/InputEngineTest.h"

namespace {
// Players' inputs read the keyboard and pads as the input layer delivers them, one frame at a time.
class InputSourcesTest : public InputEngineTest {
 protected:
  // In order of creation, not of player number. The keyboard test indexes it by number, which
  // works because it adds player 0 before player 1.
  std::vector<PlayerInput*> players;
  void SetPlayers(int total) { GameObject::Create("Players")->AddComponent<PlayerManager>()->totalPlayers = total; }
  // Does not start the player; a test that wants pads shared out must start it afterwards.
  PlayerInput* AddPlayer(int number, bool dummy = false) {
    PlayerInput* p = GameObject::Create("Hero " + std::to_string(number))->AddComponent<PlayerInput>();
    p->SetPlayerNumber(number);
    p->SetIsDummy(dummy);
    players.push_back(p);
    return p;
  }
  // Every player's first frame, as the frame loop would start them.
  void StartPlayers() {
    for (PlayerInput* p : players) p->Start();
  }
  void Frame() {
    // Must come before the players' updates so that they see this frame's input. Changes simulated
    // since the last frame all land together in this one.
    Input::Update();
    for (PlayerInput* p : players) p->Update();
  }
  void Key(KeyCode key, bool down) {
    Input::SimulateKey(key, down);
    Frame();
  }
};

using Flag = bool CharacterInput::*;
}  // namespace

TEST_F(InputSourcesTest, TwoPlayersOnOneKeyboardDriveTheirOwnHeroesOnly) {
  SetPlayers(2);
  PlayerInput* first = AddPlayer(0);
  PlayerInput* second = AddPlayer(1);
  first->SetToPlayingInXYPlane(true);
  second->SetToPlayingInXYPlane(true);
  struct Case {
    KeyCode key;
    int player;  // -1: neither
    std::vector<Flag> flags;
  };
  // The flags listed are the complete set for a key: each one left out must stay false, for the
  // other player too. Z, X and C drive nobody while two share the keyboard.
  const Case cases[] = {
      {KeyCode::A, 0, {&CharacterInput::left}},
      {KeyCode::D, 0, {&CharacterInput::right}},
      {KeyCode::W, 0, {&CharacterInput::up, &CharacterInput::jump}},
      {KeyCode::S, 0, {&CharacterInput::down}},
      {KeyCode::Space, 0, {&CharacterInput::primary, &CharacterInput::submit}},
      {KeyCode::Q, 0, {&CharacterInput::secondary}},
      {KeyCode::E, 0, {&CharacterInput::melee, &CharacterInput::submit}},
      {KeyCode::LeftArrow, 1, {&CharacterInput::left}},
      {KeyCode::RightArrow, 1, {&CharacterInput::right}},
      {KeyCode::UpArrow, 1, {&CharacterInput::up, &CharacterInput::jump}},
      {KeyCode::DownArrow, 1, {&CharacterInput::down}},
      {KeyCode::I, 1, {&CharacterInput::primary, &CharacterInput::submit}},
      {KeyCode::O, 1, {&CharacterInput::secondary}},
      {KeyCode::Return, 1, {&CharacterInput::melee, &CharacterInput::submit}},
      {KeyCode::Z, -1, {}},
      {KeyCode::X, -1, {}},
      {KeyCode::C, -1, {}},
  };
  const std::vector<Flag> all = {&CharacterInput::left,      &CharacterInput::right, &CharacterInput::up,
                                 &CharacterInput::down,      &CharacterInput::jump,  &CharacterInput::primary,
                                 &CharacterInput::secondary, &CharacterInput::melee, &CharacterInput::submit};
  for (const Case& c : cases) {
    Key(c.key, true);
    for (int p = 0; p < 2; p++)
      for (Flag f : all) {
        // With player -1 the first test fails for both players, so no flag is expected at all.
        bool expected = p == c.player && std::find(c.flags.begin(), c.flags.end(), f) != c.flags.end();
        EXPECT_EQ(players[p]->*f, expected) << "key " << static_cast<int>(c.key) << ", player " << p;
      }
    // The release runs its own frame, so the flags are clear before the next key is tried.
    Key(c.key, false);
  }
  // Both at once: each hero follows its own half of the keyboard.
  Input::SimulateKey(KeyCode::D, true);
  Input::SimulateKey(KeyCode::LeftArrow, true);
  Frame();
  EXPECT_TRUE(first->right && !first->left);
  EXPECT_TRUE(second->left && !second->right);
}

TEST_F(InputSourcesTest, ADummyTakesTheSecondPlayersKeysAndAStrangerTheOnePlayerKeys) {
  SetPlayers(2);
  PlayerInput* dummy = AddPlayer(0, true);
  PlayerInput* third = AddPlayer(2);
  EXPECT_EQ(dummy->ChooseLayout(), PlayerInput::Layout::B);
  EXPECT_EQ(third->ChooseLayout(), PlayerInput::Layout::S);
  Key(KeyCode::I, true);
  EXPECT_TRUE(dummy->primary);
  EXPECT_FALSE(third->primary);
}

namespace {
// One axis's values frame by frame and the flags that follow (l: left, r: right, -: neither).
struct StickCase {
  const char* name;
  std::vector<float> x;
  // One letter for each value in x, so both must have the same length.
  std::string flags;
};
// The threshold is 0.5 either way and must be exceeded. In the row -0.9, -0.4, -0.6 the flag sets,
// clears at -0.4 and sets again at -0.6, giving "l-l".
const StickCase kStickCases[] = {
    {"pushed past the threshold and held", {0, -0.6f, -1, -1}, "-lll"},
    {"exactly at the threshold is not past it", {0, -0.5f, 0.5f}, "---"},
    {"just past it on either side", {0, -0.51f, 0, 0.51f}, "-l-r"},
    {"back inside the threshold releases", {-0.9f, -0.4f, -0.6f}, "l-l"},
    {"left to right in one frame", {0, -1, 1, 0}, "-lr-"},
    {"wobbling beyond the threshold presses once", {0, -0.7f, -0.55f, -0.9f}, "-lll"},
};
}  // namespace

TEST_F(InputSourcesTest, StickDirectionsLatchOnThresholdCrossingsOnly) {
  for (const StickCase& c : kStickCases) {
    SetUp();
    SetPlayers(1);
    PlayerInput* p = AddPlayer(0);
    GamepadDevice* pad = Gamepads::Attach(1, "Pad");
    p->SetInputDevice(pad);
    std::string seen;
    for (float x : c.x) {
      Input::SimulatePadStick(1, GamepadStickId::Left, Vector2(x, 0));
      Frame();
      // Both directions at once give '?', which no row expects, so that state fails the
      // comparison.
      seen += p->left ? (p->right ? '?' : 'l') : (p->right ? 'r' : '-');
    }
    EXPECT_EQ(seen, c.flags) << c.name;
    // Drops this row's players; otherwise the next row's frames would update them as well.
    players.clear();
    TearDown();
  }
}

// The stick stays at 1 throughout. Its only crossing came before control was taken away, so
// nothing sets the flag again when control returns.
TEST_F(InputSourcesTest, AStickHeldPastTheThresholdDoesNotPressAgainAfterControlReturns) {
  SetPlayers(1);
  PlayerInput* p = AddPlayer(0);
  p->SetInputDevice(Gamepads::Attach(1, "Pad"));
  Input::SimulatePadStick(1, GamepadStickId::Left, Vector2(1, 0));
  Frame();
  EXPECT_TRUE(p->right);
  p->SetIsControl(false);  // an attack state holds the flags clear
  Frame();
  p->SetIsControl(true);
  Frame();
  Frame();
  EXPECT_FALSE(p->right) << "the stick never crossed again";
}

TEST_F(InputSourcesTest, AReturningDPadClearsWhatTheStickSetInTheSameFrame) {
  SetPlayers(1);
  PlayerInput* p = AddPlayer(0);
  p->SetInputDevice(Gamepads::Attach(1, "Pad"));
  Input::SimulatePadStick(1, GamepadStickId::DPad, Vector2(-1, 0));
  Frame();
  EXPECT_TRUE(p->left);
  Input::SimulatePadStick(1, GamepadStickId::DPad, Vector2(0, 0));
  // In one frame the stick crosses to the left, which sets the flag, and the D-pad comes back to
  // the centre, which clears it. The clear wins although the stick is still held.
  Input::SimulatePadStick(1, GamepadStickId::Left, Vector2(-1, 0));
  Frame();
  EXPECT_FALSE(p->left) << "the clear test runs after the set test";
}

TEST_F(InputSourcesTest, PadButtonsFollowTheirEdgesAndUpNeverJumps) {
  SetPlayers(1);
  PlayerInput* p = AddPlayer(0);
  p->SetToPlayingInXYPlane(true);
  p->SetInputDevice(Gamepads::Attach(1, "Pad"));
  struct Case {
    GamepadButtonId button;
    std::vector<Flag> flags;
  };
  const Case cases[] = {
      {GamepadButtonId::Action1, {&CharacterInput::jump, &CharacterInput::submit}},
      {GamepadButtonId::Action2, {&CharacterInput::melee}},
      {GamepadButtonId::Action3, {&CharacterInput::primary}},
      {GamepadButtonId::Action4, {&CharacterInput::secondary}},
  };
  for (const Case& c : cases) {
    Input::SimulatePadButton(1, c.button, true);
    Frame();
    for (Flag f : c.flags) EXPECT_TRUE(p->*f) << static_cast<int>(c.button);
    // A second frame without new input shows that the flag lasts while the button is held, not
    // just on the press.
    Frame();
    for (Flag f : c.flags) EXPECT_TRUE(p->*f) << "held " << static_cast<int>(c.button);
    Input::SimulatePadButton(1, c.button, false);
    Frame();
    for (Flag f : c.flags) EXPECT_FALSE(p->*f) << static_cast<int>(c.button);
  }
  // Unlike W on the keyboard, which sets both up and jump, a stick pushed up sets only up; on the
  // pad jump comes from Action1.
  Input::SimulatePadStick(1, GamepadStickId::Right, Vector2(0, 1));
  Frame();
  EXPECT_TRUE(p->up);
  EXPECT_FALSE(p->jump);
}

TEST_F(InputSourcesTest, TwoPadsGoToPlayersZeroAndOne) {
  SetPlayers(2);
  // The ids 10 and 11 are unrelated to player numbers: the pads go out in the order they were
  // attached, when the players start.
  Gamepads::Attach(10, "First");
  Gamepads::Attach(11, "Second");
  PlayerInput* first = AddPlayer(0);
  PlayerInput* second = AddPlayer(1);
  LogCapture logs;
  StartPlayers();
  EXPECT_EQ(logs.Count(LogLevel::Info, "AddController"), 2);
  ASSERT_TRUE(first->InputDevice() && second->InputDevice());
  EXPECT_EQ(first->InputDevice()->name(), "First");
  EXPECT_EQ(second->InputDevice()->name(), "Second");
  Input::SimulatePadButton(11, GamepadButtonId::Action3, true);
  Frame();
  EXPECT_FALSE(first->primary);
  EXPECT_TRUE(second->primary);

  // Unplugged, the pad is gone from its player, who keeps the keyboard.
  Gamepads::Detach(11);
  // The pad is gone at once, with no frame run since it was detached.
  EXPECT_EQ(second->InputDevice(), nullptr);
  Key(KeyCode::O, true);
  EXPECT_TRUE(second->secondary);
}

TEST_F(InputSourcesTest, PadsAreSharedOutByNumberAndADummyTakesTheSecond) {
  Gamepads::Attach(10, "First");
  // Player 1 is added and started before player 0 and still gets no pad, so the number decides and
  // not the starting order.
  PlayerInput* second = AddPlayer(1);
  PlayerInput* lone = AddPlayer(0);
  StartPlayers();
  EXPECT_EQ(second->InputDevice(), nullptr) << "one pad: only player 0 gets one";
  ASSERT_NE(lone->InputDevice(), nullptr);

  Gamepads::Attach(12, "Second");
  PlayerInput* dummy = AddPlayer(0, true);
  // Started alone, so the other two do not go through the sharing again.
  dummy->Start();
  ASSERT_NE(dummy->InputDevice(), nullptr);
  EXPECT_EQ(dummy->InputDevice()->name(), "Second");
}

TEST_F(InputSourcesTest, PauseMenuHoldsAttacksClearAndTheMenuSceneFreezesEveryFlag) {
  SetPlayers(1);
  PlayerInput* p = AddPlayer(0);
  auto* pause = GameObject::Create("Pause")->AddComponent<PauseMenuContoller>();
  Key(KeyCode::Space, true);
  EXPECT_TRUE(p->primary);
  pause->isMenuOpen = true;
  Frame();
  EXPECT_FALSE(p->primary);
  pause->isMenuOpen = false;
  Frame();
  // Space is still down, but its press has already passed, so the closing menu does not bring the
  // attack back.
  EXPECT_FALSE(p->primary) << "pressed again after the menu closes";

  GameObject::Create("Data")->AddComponent<DataManager>()->SetCurrentScence(CurrentScence::Menu);
  Key(KeyCode::D, true);
  EXPECT_FALSE(p->right);
  Key(KeyCode::Space, false);
  // Space set submit along with primary at the start. The pause menu cleared only primary, and in
  // the menu scene flags are neither set nor cleared, so submit outlives the release.
  EXPECT_TRUE(p->submit) << "the release in the menu scene is not seen";
}
