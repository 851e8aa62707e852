#include <SDL.h>
#include <gtest/gtest.h>

#include "core/input/Keyboard.h"
#include "core/input/Mouse.h"
#include "engine/base/LibraryError.h"
#include "engine/input/Input.h"
#include "engine/time/FrameLoop.h"

namespace {
void Key(SDL_Keycode k, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = k;
  Input::InjectEvent(e);
}
void Frame() { Input::Update(); }

class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Start(false); }
  void TearDown() override { Input::Stop(); }
};
}  // namespace

TEST_F(KeyboardTest, ModifiersCountOnEitherSide) {
  Key(SDLK_RSHIFT, true);
  Frame();
  EXPECT_TRUE(Keyboard::GetModifier(ModifierKey::Shift));
  EXPECT_TRUE(Keyboard::GetAnyModifier());
  EXPECT_FALSE(Keyboard::GetModifier(ModifierKey::Control));
  Key(SDLK_RSHIFT, false);
  Key(SDLK_RCTRL, true);
  Frame();
  EXPECT_TRUE(Keyboard::GetModifierDown(ModifierKey::ControlOrCommand));
  EXPECT_TRUE(Keyboard::GetModifierUp(ModifierKey::Shift));
}

TEST_F(KeyboardTest, CombinationsNeedTheKeyEdgeWithTheModifierHeld) {
  Key(SDLK_s, true);
  Frame();
  Key(SDLK_LCTRL, true);
  Frame();
  EXPECT_FALSE(Keyboard::GetCombinationDown(ModifierKey::Control, KeyCode::S)) << "control pressed after the key";
  EXPECT_TRUE(Keyboard::GetCombination(ModifierKey::Control, KeyCode::S));
  Key(SDLK_LCTRL, false);
  Frame();
  EXPECT_TRUE(Keyboard::GetCombinationUp(ModifierKey::Control, KeyCode::S)) << "control released while s is held";
  Key(SDLK_LCTRL, true);
  Key(SDLK_LSHIFT, true);
  Frame();
  Key(SDLK_LSHIFT, false);
  Frame();
  EXPECT_TRUE(Keyboard::GetCombinationUp(ModifierKey::Control, ModifierKey::Shift, KeyCode::S));
  EXPECT_FALSE(Keyboard::GetCombinationUp(ModifierKey::Shift, ModifierKey::Alt, KeyCode::S));
}

TEST_F(KeyboardTest, AModifierOutsideTheSixIsRefused) {
  try {
    Keyboard::GetModifier(static_cast<ModifierKey>(6));
    FAIL() << "no error";
  } catch (const LibraryError& e) {
    EXPECT_EQ(e.kind(), LibraryError::Kind::ArgumentOutOfRange);
    EXPECT_EQ(e.paramName(), "modifier");
  }
}

TEST_F(KeyboardTest, ScrollOfZeroIsNeitherUpNorDown) {
  Frame();
  EXPECT_FALSE(Mouse::HasScrolledUp());
  EXPECT_FALSE(Mouse::HasScrolledDown());
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.preciseY = 1;
  Input::InjectEvent(e);
  Frame();
  EXPECT_TRUE(Mouse::HasScrolledUp());
}

TEST_F(KeyboardTest, MouseRaysNeedAMainCamera) {
  FrameLoop::ResetWorld();
  RaycastHit hit;
  EXPECT_THROW(Mouse::Raycast(hit, -1), LibraryError);
}
