#include <SDL.h>
#include <gtest/gtest.h>

#include "core/input/Keyboard.h"
#include "core/input/Mouse.h"
#include "engine/base/LibraryError.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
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

TEST_F(KeyboardTest, MouseRaycastSeesOnlyTheMaskedLayers) {
  FrameLoop::ResetWorld();
  PhysicsWorld::Get().ResetForTests();
  Screen::SetSize(100, 100);
  GameObject* cam = GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform()->SetPosition(Vector3(0, 0, -10));
  cam->AddComponent<Camera>();
  auto box = [](const char* name, float z, int layer) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(Vector3(0, 0, z));
    go->AddComponent<BoxCollider>()->SetSize(Vector3(2, 2, 2));
    return go;
  };
  box("Near", 0, 1);
  GameObject* far = box("Far", 500, 2);
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 50;
  e.motion.y = 49;
  Input::InjectEvent(e);
  Frame();
  RaycastHit hit;
  ASSERT_TRUE(Mouse::Raycast(hit, 1 << 2));
  EXPECT_EQ(hit.collider->gameObject(), far);
  EXPECT_FALSE(Mouse::Raycast(1 << 3));
  Vector3 point;
  EXPECT_TRUE(Mouse::PlaneRaycast(Plane(Vector3::back, Vector3(0, 0, 3)), point));
  EXPECT_NEAR(point.z, 3, 1e-4);
  FrameLoop::ResetWorld();
  PhysicsWorld::Get().ResetForTests();
}
