/*
 * Runs the character input record and its keyboard-fed form by hand: a test writes flags or
 * injects keys, calls Update and FixedUpdate itself, then reads the press, release and hold
 * queries. Update keeps the flags of the frame before, so a source has to write after it for an
 * edge to show. Presses are asked for per frame, while PressJumpFixedUpdate answers per physics
 * step, and the table of scripts covers how frames and steps may interleave.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/CharacterInput.h"
#include "character/PlayerInput.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "flow/PlayerManager.h"
#include "support/EngineTest.h"

namespace {
class CharacterInputTest : public EngineTest {
 protected:
  CharacterInput* input = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    input = GameObject::Create("Fighter")->AddComponent<CharacterInput>();
  }
  // A frame in which the source writes `jump`.
  void Frame(bool jump) {
    // Update first takes its copy of the flags as the last frame left them. Writing jump before it
    // would make the old and new values equal, and the press would be lost.
    input->Update();
    input->jump = jump;
  }
};

// Frames (the source writes jump held "1" or released "0") and physics steps ("s"), in order; the
// expected PressJumpFixedUpdate of each step.
struct LatchCase {
  const char* name;
  std::string script;
  std::vector<bool> presses;
};

const LatchCase kLatchCases[] = {
    {"press and release with no step between", "10s s", {true, false}},
    {"press, then several steps in one frame", "1sss", {true, false, false}},
    {"held across many frames and steps", "1s1s1s1s", {true, false, false, false}},
    {"two presses between two steps merge", "1010ss", {true, false}},
    {"press, step, release, step", "1s0s", {true, false}},
    {"two presses with steps between are two", "1s0ss1s", {true, false, false, true}},
    {"never pressed", "0s0s", {false, false}},
};
}  // namespace

TEST_F(CharacterInputTest, AStepSeesEveryPressOnceWhateverTheFramesBetween) {
  for (const LatchCase& c : kLatchCases) {
    // A new Fighter for each script keeps a jump latched by one case from reaching the next.
    SetUp();
    std::vector<bool> seen;
    // A space matches neither test and is skipped, so "10s s" runs as press, release, step, step.
    // The first step must still report the press although jump is already false again, and the
    // second must not repeat it.
    for (char op : c.script) {
      if (op == '1' || op == '0') Frame(op == '1');
      if (op == 's') {
        input->FixedUpdate();
        seen.push_back(input->PressJumpFixedUpdate());
      }
    }
    EXPECT_EQ(seen, c.presses) << c.name;
    TearDown();
  }
}

TEST_F(CharacterInputTest, FramePressesLastOneFrameAndReleasesAreEdges) {
  Frame(false);
  input->primary = input->melee = true;
  // Left and right together cancel out; once right is dropped at the end, left alone counts as
  // holding.
  input->left = input->right = true;
  EXPECT_FALSE(input->HoldingLeftOrRight());
  input->Update();  // next frame: the source keeps both held
  EXPECT_FALSE(input->PressPrimary());
  // Cleared after Update, so the kept copy is still true and the flag false, which is a release.
  // The next Update copies the false and the release is over.
  input->melee = false;
  EXPECT_TRUE(input->ReleaseMelee());
  input->Update();
  EXPECT_FALSE(input->ReleaseMelee());
  input->right = false;
  EXPECT_TRUE(input->HoldingLeftOrRight());
}

TEST_F(CharacterInputTest, ClearingAttackInputHidesAHeldPrimaryUntilPressedAgain) {
  input->primary = true;
  EXPECT_TRUE(input->PressPrimary());
  input->ClearAttackInput();
  EXPECT_FALSE(input->PressPrimary());
  EXPECT_FALSE(input->primary);
  input->Update();
  input->primary = true;
  EXPECT_TRUE(input->PressPrimary());
}

namespace {
class PlayerInputTest : public EngineTest {
 protected:
  PlayerInput* player = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    Input::Start(false);
    player = GameObject::Create("Hero")->AddComponent<PlayerInput>();
  }
  void TearDown() override {
    Input::Stop();
    EngineTest::TearDown();
  }
  void Key(KeyCode key, bool down) {
    // The injected key has to pass through Input::Update before the player reads it. A failed
    // ASSERT here leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(Input::InjectKey(key, down));
    Input::Update();
    player->Update();
  }
};
}  // namespace

TEST_F(PlayerInputTest, OnePlayerKeysSetTheirFlagsFromPressToRelease) {
  GameObject::Create("Players")->AddComponent<PlayerManager>()->totalPlayers = 1;
  // Side-on play is what makes W and UpArrow set jump as well as up; the two-player test leaves it
  // out and sees up alone.
  player->SetToPlayingInXYPlane(true);
  struct Case {
    KeyCode key;
    std::vector<bool CharacterInput::*> flags;
  };
  const Case cases[] = {
      {KeyCode::A, {&CharacterInput::left}},
      {KeyCode::LeftArrow, {&CharacterInput::left}},
      {KeyCode::D, {&CharacterInput::right}},
      {KeyCode::RightArrow, {&CharacterInput::right}},
      {KeyCode::W, {&CharacterInput::up, &CharacterInput::jump}},
      {KeyCode::UpArrow, {&CharacterInput::up, &CharacterInput::jump}},
      {KeyCode::S, {&CharacterInput::down}},
      {KeyCode::DownArrow, {&CharacterInput::down}},
      {KeyCode::Space, {&CharacterInput::primary, &CharacterInput::submit}},
      {KeyCode::Z, {&CharacterInput::primary, &CharacterInput::submit}},
      {KeyCode::X, {&CharacterInput::secondary}},
      {KeyCode::C, {&CharacterInput::melee, &CharacterInput::submit}},
      {KeyCode::Return, {&CharacterInput::melee, &CharacterInput::submit}},
  };
  for (const Case& c : cases) {
    Key(c.key, true);
    for (auto f : c.flags) EXPECT_TRUE(player->*f) << static_cast<int>(c.key);
    Input::Update();  // a frame with no key edge keeps the flag
    player->Update();
    for (auto f : c.flags) EXPECT_TRUE(player->*f) << static_cast<int>(c.key);
    // The key is let go before the next case, as pairs such as A and LeftArrow set the same flag
    // and must each prove it alone.
    Key(c.key, false);
    for (auto f : c.flags) EXPECT_FALSE(player->*f) << static_cast<int>(c.key);
  }
}

TEST_F(PlayerInputTest, WithTwoPlayersTheFirstUsesItsOwnKeysOnly) {
  GameObject::Create("Players")->AddComponent<PlayerManager>()->totalPlayers = 2;
  Key(KeyCode::Z, true);
  EXPECT_FALSE(player->primary);
  Key(KeyCode::Space, true);
  EXPECT_TRUE(player->primary);
  Key(KeyCode::W, true);
  EXPECT_TRUE(player->up);
  EXPECT_FALSE(player->jump);  // up sets jump only in side-on play
}

TEST_F(PlayerInputTest, WithoutControlEveryFlagIsHeldClear) {
  GameObject::Create("Players")->AddComponent<PlayerManager>()->totalPlayers = 1;
  Key(KeyCode::D, true);
  // D is never released in this test. Losing control clears right, and regaining it does not bring
  // right back, because the flag follows the key's edge and not its being down.
  player->SetIsControl(false);
  Input::Update();
  player->Update();
  EXPECT_FALSE(player->right);
  player->SetIsControl(true);
  Input::Update();
  player->Update();
  EXPECT_FALSE(player->right);  // the press happened while control was away
}
