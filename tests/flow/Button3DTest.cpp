// A 3-D button's pointer feedback through the event system's rays onto its collider: hover colour and
// wobble, the pressed flash on game time, the idle colour when left.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputModule.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/UiSystem.h"
#include "flow/Button3D.h"
#include "presentation/AnimGlyphs.h"
#include "support/AuthoredFields.h"
#include "support/EngineTest.h"

namespace {
// One word with one letter in front of a camera: a cube collider of side 2 at the origin, seen
// from z = -10, with the letter's material and the glyph animation as the visible results.
class Button3DTest : public EngineTest {
 protected:
  Button3D* button = nullptr;
  MeshRenderer* letter = nullptr;
  AnimGlyphs* glyphs = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    RenderInit init;
    init.headless = true;
    init.width = 320;
    init.height = 200;
    ASSERT_TRUE(RenderSystem::Init(init));
    Input::Start(false);
    UiSystem::Start();
    GameObject* es = GameObject::Create("EventSystem");
    es->AddComponent<EventSystem>();
    es->AddComponent<StandaloneInputModule>();
    GameObject* cam = GameObject::Create("Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition(Vector3(0, 0, -10));
    cam->AddComponent<Camera>();
    cam->AddComponent<PhysicsRaycaster>();
    GameObject* word = GameObject::Create("Play");
    // Kept inactive while components are added and fields authored, so that the button has its
    // renderers and glyphs in place when it first becomes active.
    word->SetActive(false);
    word->AddComponent<BoxCollider>()->SetSize(Vector3(2, 2, 2));
    glyphs = word->AddComponent<AnimGlyphs>();
    GameObject* p = GameObject::Create("P");
    p->transform()->SetParent(word->transform());
    letter = p->AddComponent<MeshRenderer>();
    letter->SetSharedMaterial(Material::Create(ShaderKind::Lit, Color::white));
    button = word->AddComponent<Button3D>();
    Author(*button, "_buttonRenderers", std::vector<MeshRenderer*>{letter});
    Author(*button, "_animGlyphs", glyphs);
    word->SetActive(true);
    Frame();
  }
  // Engine objects go first, then the systems in the reverse of their start order.
  void TearDown() override {
    EngineTest::TearDown();
    UiSystem::Stop();
    Input::Stop();
    RenderSystem::Shutdown();
  }
  static void Frame() { FrameLoop::RunFrame(1.0f / 60); }
  // (160, 100) is the middle of the 320 x 200 screen, where the camera's ray meets the cube; (5,
  // 5) is near a corner and misses it. One frame is run, so the pointer change has been handled on
  // return.
  static void Over(bool on) {
    Input::SimulateMouse(on ? Vector2(160, 100) : Vector2(5, 5));
    Frame();
  }
  Color Colour() const { return letter->material()->color(); }
};
}  // namespace

TEST_F(Button3DTest, HoverWobblesPressFlashesLeavingRests) {
  EXPECT_EQ(glyphs->Amplitude(), 0.0f);
  Over(true);
  Frame();
  EXPECT_EQ(Colour(), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(glyphs->Amplitude(), 0.05f);

  Input::SimulateMouseButton(0, true);
  Frame();
  // No frame follows the release before the checks, so they see the state the press frame left.
  // The release is handled in the frames below, during the flash.
  Input::SimulateMouseButton(0, false);
  EXPECT_TRUE(button->IsBeingClicked());
  EXPECT_EQ(Colour(), Color(0, 1, 0, 1));
  // Time stands still: the flash holds.
  Time::SetTimeScale(0.0f);
  // Thirty frames are half a second of real time but no game time, so a flash timed on the real
  // clock would have ended here.
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(Colour(), Color(0, 1, 0, 1));
  Time::SetTimeScale(1.0f);
  // Ten frames add about 0.17 s of game time, enough for the flash to run out. The pointer has not
  // moved, so the colour falls back to hover and not to idle.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_FALSE(button->IsBeingClicked());
  EXPECT_EQ(Colour(), Color(0.5f, 0.5f, 0.5f, 1)) << "hovered again after the flash";

  Over(false);
  EXPECT_EQ(Colour(), Color::white);
  EXPECT_EQ(glyphs->Amplitude(), 0.0f);
}

// The pointer leaves while the click is still showing. The queued release and the move away are
// handled in the same frame, and that single frame must clear the pressed state.
TEST_F(Button3DTest, LeavingMidPressEndsThePress) {
  Over(true);
  Input::SimulateMouseButton(0, true);
  Frame();
  Input::SimulateMouseButton(0, false);
  ASSERT_TRUE(button->IsBeingClicked());
  Over(false);
  EXPECT_FALSE(button->IsBeingClicked());
  // Hovering again shows whether the interrupted press left anything behind, which the check on
  // IsBeingClicked alone would not reveal.
  Over(true);
  Frame();
  EXPECT_EQ(Colour(), Color(0.5f, 0.5f, 0.5f, 1)) << "the next hover shows the hover colour, not a stuck flash";
}
