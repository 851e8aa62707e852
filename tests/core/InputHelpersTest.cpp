/*
 * Feeds simulated keys, pointer positions and scroll into Input and checks what Keyboard and Mouse
 * then report. Input is simulated first and a Frame call then advances it, so the order of Key and
 * Frame calls decides which presses and releases count as edges of the same frame. The fixture
 * starts and stops Input around each test. The raycast test also needs a camera and colliders, so
 * it resets the engine at both ends.
 */
#include <gtest/gtest.h>

#include "core/input/Keyboard.h"
#include "core/input/Mouse.h"
#include "engine/Engine.h"
#include "engine/base/LibraryError.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"

namespace {
void Key(KeyCode k, bool down) { Input::SimulateKey(k, down); }
void Frame() { Input::Update(); }

class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Start(false); }
  void TearDown() override { Input::Stop(); }
};
}  // namespace

TEST_F(KeyboardTest, ModifiersCountOnEitherSide) {
  Key(KeyCode::RightShift, true);
  Frame();
  EXPECT_TRUE(Keyboard::GetModifier(ModifierKey::Shift));
  EXPECT_TRUE(Keyboard::GetAnyModifier());
  EXPECT_FALSE(Keyboard::GetModifier(ModifierKey::Control));
  // Both changes come before a single Frame, so shift's release and control's press are edges of
  // the same frame and can be checked together.
  Key(KeyCode::RightShift, false);
  Key(KeyCode::RightControl, true);
  Frame();
  EXPECT_TRUE(Keyboard::GetModifierDown(ModifierKey::ControlOrCommand));
  EXPECT_TRUE(Keyboard::GetModifierUp(ModifierKey::Shift));
}

TEST_F(KeyboardTest, CombinationsNeedTheKeyEdgeWithTheModifierHeld) {
  // S goes down one frame before control. When both are held, the edge of S has passed, so
  // GetCombination is true while GetCombinationDown is false.
  Key(KeyCode::S, true);
  Frame();
  Key(KeyCode::LeftControl, true);
  Frame();
  EXPECT_FALSE(Keyboard::GetCombinationDown(ModifierKey::Control, KeyCode::S)) << "control pressed after the key";
  EXPECT_TRUE(Keyboard::GetCombination(ModifierKey::Control, KeyCode::S));
  Key(KeyCode::LeftControl, false);
  Frame();
  EXPECT_TRUE(Keyboard::GetCombinationUp(ModifierKey::Control, KeyCode::S)) << "control released while s is held";
  Key(KeyCode::LeftControl, true);
  Key(KeyCode::LeftShift, true);
  Frame();
  // Only shift is released, which is enough to end control+shift+S. Alt was not pressed, so
  // shift+alt+S had not been complete and has no end to report.
  Key(KeyCode::LeftShift, false);
  Frame();
  EXPECT_TRUE(Keyboard::GetCombinationUp(ModifierKey::Control, ModifierKey::Shift, KeyCode::S));
  EXPECT_FALSE(Keyboard::GetCombinationUp(ModifierKey::Shift, ModifierKey::Alt, KeyCode::S));
}

TEST_F(KeyboardTest, AModifierOutsideTheSixIsRefused) {
  try {
    // The cast compiles for a value that names no modifier, so the range check has to happen at
    // run time. FAIL is reached only if the call returns.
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
  Input::SimulateMouse(Vector2(0, 0), Vector2(0, 1));
  Frame();
  EXPECT_TRUE(Mouse::HasScrolledUp());
}

TEST_F(KeyboardTest, MouseRaysNeedAMainCamera) {
  FrameLoop::ResetWorld();
  RaycastHit hit;
  // Mask -1 selects every layer, so the missing camera is what raises the error; the call does not
  // just return false.
  EXPECT_THROW(Mouse::Raycast(hit, -1), LibraryError);
}

TEST_F(KeyboardTest, MouseRaycastSeesOnlyTheMaskedLayers) {
  Engine::ResetForTests();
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
  // The pointer is at the centre of the 100 x 100 screen, so the ray runs along +z through both
  // boxes. Near spans z -1 to 1 and Far 499 to 501; a hit on Far with mask 1 << 2 shows that Near,
  // on layer 1, was passed through.
  box("Near", 0, 1);
  GameObject* far = box("Far", 500, 2);
  Input::SimulateMouse(Vector2(50, 50));
  Frame();
  RaycastHit hit;
  ASSERT_TRUE(Mouse::Raycast(hit, 1 << 2));
  EXPECT_EQ(hit.collider->gameObject(), far);
  EXPECT_FALSE(Mouse::Raycast(1 << 3));
  Vector3 point;
  // The plane is met at z = 3 although Near stands in front of it, as colliders play no part in
  // this query.
  EXPECT_TRUE(Mouse::PlaneRaycast(Plane(Vector3::back, Vector3(0, 0, 3)), point));
  EXPECT_NEAR(point.z, 3, 1e-4);
  Engine::ResetForTests();
}
