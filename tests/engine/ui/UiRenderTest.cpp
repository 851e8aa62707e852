/*
 * Renders canvases offscreen, reads the screen back as bytes and checks colours at chosen points
 * or counts matching pixels. The buffer holds four bytes per pixel with the top row first, while
 * interface coordinates start at the bottom left, so lookups by interface position flip y. Tests
 * that need a certain window size stop the systems started by the fixture and call StartUi again.
 * A frame must run after a change before the pixels can show it.
 */
#include "engine/math/Color32.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DebugOverlay.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiTestSupport.h"

// Drawn canvases read back from the offscreen screen target.
class UiRenderTest : public UiTest, public ::testing::WithParamInterface<int> {
 protected:
  // Left empty so that the inherited setup does not start the interface; the test body starts it
  // at the size given by its parameter.
  void SetUp() override {}
  Color32 Pixel(int x, int y) {
    int w = 0, h = 0;
    std::vector<uint8_t> px = RenderSystem::ReadScreenPixels(w, h);
    // Flips y because row 0 of the buffer is the top. At 320 x 200, (50, 40) is row 159, so the
    // byte index is (159 * 320 + 50) * 4 = 203720.
    size_t i = (static_cast<size_t>(h - 1 - y) * w + x) * 4;
    return {px[i], px[i + 1], px[i + 2], px[i + 3]};
  }
};

// One layout in reference units of 320 x 200, drawn at the full size and at half of it.
TEST_P(UiRenderTest, CanvasDrawsWhereTheRectanglesSay) {
  const int w = GetParam(), h = w * 200 / 320;
  StartUi(false, w, h);
  // A fatal assertion inside a helper only leaves that helper, so the test must check for it and
  // return before using a canvas that may not exist.
  if (HasFatalFailure()) return;
  canvas->referenceResolution = Vector2(320, 200);
  canvas->UpdateLayout();
  Element("Image", Vector2(20, 20), Vector2(60, 40))->SetColor(Color(1, 0, 0, 1));
  Button* a = MakeButton("A", Vector2(200, 120), Vector2(80, 40));
  Button* b = MakeButton("B", Vector2(200, 40), Vector2(80, 40));
  a->targetGraphic->SetColor(Color(0, 0, 1, 1));
  b->targetGraphic->SetColor(Color(0, 1, 0, 1));
  Text* t = Element<Text>("Label", Vector2(20, 120), Vector2(120, 60));
  t->SetFontSize(48);
  t->SetText("#");
  FrameLoop::RunFrames(1);
  const float k = w / 320.0f;
  // Maps reference units to pixels, so the same probes serve both sizes: (50, 40) is read at (25,
  // 20) in the half-size window.
  auto at = [&](float x, float y) { return Pixel(static_cast<int>(x * k), static_cast<int>(y * k)); };
  // The first three points are the centres of the image and the two buttons; the last lies clear
  // of everything.
  Color32 red = at(50, 40), blue = at(240, 140), green = at(240, 60), outside = at(150, 10);
  EXPECT_TRUE(red.r > 200 && red.g < 40 && red.b < 40);
  EXPECT_TRUE(blue.b > 200 && blue.r < 40 && blue.g < 40);
  EXPECT_TRUE(green.g > 200 && green.r < 40 && green.b < 40);
  EXPECT_TRUE(outside.r < 20 && outside.g < 20 && outside.b < 20);
  // Just outside the image's edges.
  EXPECT_LT(at(18, 40).r, 40);
  EXPECT_LT(at(50, 62).r, 40);
  // The text leaves white ink inside its box and none below it.
  int ink = 0;
  // Samples every second unit, which at half size is every pixel. Each sample reads the whole
  // screen back, so a finer step would cost noticeably more time.
  for (int y = 120; y < 180; y += 2)
    for (int x = 20; x < 140; x += 2) ink += at(static_cast<float>(x), static_cast<float>(y)).r > 200 ? 1 : 0;
  EXPECT_GT(ink, 5);
}

INSTANTIATE_TEST_SUITE_P(UiTwoWindowSizes, UiRenderTest, ::testing::Values(320, 160));

TEST_F(UiTest, MaskClipsWhatLiesOutsideIt) {
  // Drawn offscreen with GL, in a fresh window.
  UiSystem::Stop();
  // The fixture has already started everything at its own size, so all of it is shut down and the
  // world emptied before StartUi runs again.
  Input::Stop();
  RenderSystem::Shutdown();
  FrameLoop::ResetWorld();
  StartUi(false, 320, 200);
  if (HasFatalFailure()) return;
  Image* view = Element("View", Vector2(100, 100), Vector2(50, 50));
  view->SetColor(Color(0, 0, 0, 1));
  view->gameObject()->AddComponent<RectMask>();
  // Relative to the view this spans 50 to 200 on the canvas, while the mask covers 100 to 150. The
  // dark probes at x = 80 and y = 160 are thus inside the content and cut off only by the mask.
  Element("Content", Vector2(-50, -50), Vector2(150, 150), view->gameObject())->SetColor(Color(1, 1, 1, 1));
  FrameLoop::RunFrames(1);
  int w = 0, h = 0;
  std::vector<uint8_t> px = RenderSystem::ReadScreenPixels(w, h);
  auto red = [&](int x, int y) { return px[(static_cast<size_t>(h - 1 - y) * w + x) * 4]; };
  EXPECT_GT(red(125, 125), 200);
  EXPECT_LT(red(80, 125), 20) << "left of the mask";
  EXPECT_LT(red(125, 160), 20) << "above the mask";
}

TEST_F(UiTest, DebugOverlayDrawsItsPanelsOnlyWhenShown) {
  UiSystem::Stop();
  Input::Stop();
  RenderSystem::Shutdown();
  FrameLoop::ResetWorld();
  StartUi(false, 480, 320);
  if (HasFatalFailure()) return;
  auto count = [] {
    int w = 0, h = 0, lit = 0;
    std::vector<uint8_t> px = RenderSystem::ReadScreenPixels(w, h);
    // Looks at the top left 120 x 60 pixels. Rows already run from the top, so y is not flipped,
    // and the offset of 2 picks the blue byte.
    for (int y = 0; y < 60; y++)
      for (int x = 0; x < 120; x++) lit += px[(static_cast<size_t>(y) * w + x) * 4 + 2] > 30 ? 1 : 0;
    return lit;
  };
  FrameLoop::RunFrames(1);
  EXPECT_EQ(count(), 0) << "hidden by default";
  DebugOverlay::SetLabels({{"hello", Color::yellow, false, Vector3()}});
  Key(SDLK_F10, true);
  FrameLoop::RunFrames(2);
  Key(SDLK_F10, false);
  EXPECT_TRUE(DebugOverlay::IsVisible());
  EXPECT_GT(count(), 100) << "the frame panel in the top left";
  // Visibility is set through a static call and not tied to the fixture, so it is switched off
  // here rather than left on for later tests.
  DebugOverlay::SetVisible(false);
}

TEST_F(UiTest, TextOutlineDrawsAroundTheGlyphs) {
  UiSystem::Stop();
  Input::Stop();
  RenderSystem::Shutdown();
  FrameLoop::ResetWorld();
  StartUi(false, 200, 120);
  if (HasFatalFailure()) return;
  Text* t = Element<Text>("T", Vector2(10, 10), Vector2(180, 100));
  t->SetFontSize(80);
  t->alignment = TextAnchor::MiddleCenter;
  t->SetText("O");
  auto count = [] {
    int w = 0, h = 0, red = 0, white = 0;
    std::vector<uint8_t> px = RenderSystem::ReadScreenPixels(w, h);
    for (size_t i = 0; i < px.size(); i += 4) {
      // The green byte separates the classes: red needs it below 60 and white above 200, so
      // blended edge pixels in between count for neither.
      red += px[i] > 150 && px[i + 1] < 60 ? 1 : 0;
      white += px[i] > 200 && px[i + 1] > 200 ? 1 : 0;
    }
    return std::pair<int, int>(red, white);
  };
  FrameLoop::RunFrames(1);
  auto plain = count();
  // The plain count is the baseline: no red before the outline is set, and enough white to compare
  // with afterwards.
  EXPECT_EQ(plain.first, 0);
  EXPECT_GT(plain.second, 50);
  t->outlineWidth = 0.2f;
  t->outlineColor = Color::red;
  FrameLoop::RunFrames(1);
  auto outlined = count();
  EXPECT_GT(outlined.first, 50) << "a red rim";
  // The outline may take over some edge pixels, so only half of the former white is required.
  EXPECT_GT(outlined.second, plain.second / 2) << "the glyph stays white inside";
}

TEST_F(UiTest, WorldAndCameraCanvasesDrawAndTakeClicksThroughTheirCamera) {
  UiSystem::Stop();
  Input::Stop();
  RenderSystem::Shutdown();
  FrameLoop::ResetWorld();
  StartUi(false, 200, 120);
  if (HasFatalFailure()) return;
  GameObject* camObj = GameObject::Create("Main Camera");
  camObj->SetTag("MainCamera");
  camObj->transform()->SetPosition(Vector3(0, 0, -10));
  Camera* cam = camObj->AddComponent<Camera>();
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = Color::black;
  struct Case {
    RenderMode mode;
  };
  // Both modes reuse one canvas and camera, so everything that depends on the mode is set again on
  // each pass.
  for (Case c : {Case{RenderMode::WorldSpace}, Case{RenderMode::ScreenSpaceCamera}}) {
    canvas->renderMode = c.mode;
    canvas->worldCamera = Ref<Camera>(cam);
    canvas->planeDistance = 5;
    RectTransform* root = canvas->rectTransform();
    // A world canvas 4 x 2 units at the origin; a camera canvas fills the view.
    root->SetSizeDelta(Vector2(4, 2));
    canvas->transform()->SetPosition(Vector3(0, 0, 0));
    canvas->UpdateLayout();
    GameObject* go = GameObject::Create("Panel");
    go->transform()->SetParent(canvas->transform(), false);
    RectTransform* rt = EnsureRectTransform(go);
    rt->SetAnchorMin(Vector2(0.5f, 0.5f));
    rt->SetAnchorMax(Vector2(0.5f, 0.5f));
    // The units differ by mode: 2 x 1 world units on the 4 x 2 canvas, or 100 x 60 on a canvas
    // filling the 200 x 120 view. Either way the panel is centred and leaves the corners free.
    rt->SetSizeDelta(c.mode == RenderMode::WorldSpace ? Vector2(2, 1) : Vector2(100, 60));
    go->AddComponent<Image>()->SetColor(Color::red);
    Button* b = go->AddComponent<Button>();
    int clicks = 0;
    b->onClick().Add([&] { clicks++; });
    FrameLoop::RunFrames(1);
    int w = 0, h = 0;
    std::vector<uint8_t> px = RenderSystem::ReadScreenPixels(w, h);
    // No flip is needed: the panel is centred, so the middle is the same from either end and all
    // four corners are equally empty.
    size_t centre = (static_cast<size_t>(h / 2) * w + w / 2) * 4, corner = (static_cast<size_t>(2) * w + 2) * 4;
    EXPECT_GT(px[centre], 150) << static_cast<int>(c.mode);
    EXPECT_LT(px[corner], 40) << static_cast<int>(c.mode);
    Click(w / 2.0f, h / 2.0f);
    EXPECT_EQ(clicks, 1) << static_cast<int>(c.mode);
    Click(2, 2);
    EXPECT_EQ(clicks, 1) << static_cast<int>(c.mode);
    // Removes the panel before the next pass, which needs another size, and before the counter
    // that its click callback refers to goes out of scope.
    Object::DestroyImmediate(go);
  }
}

TEST_F(UiTest, SiblingOrderAndGroupAlphaDecideWhatShows) {
  UiSystem::Stop();
  Input::Stop();
  RenderSystem::Shutdown();
  FrameLoop::ResetWorld();
  StartUi(false, 200, 120);
  if (HasFatalFailure()) return;
  // Both images have the same rectangle, centred in the window, so the centre pixel shows
  // whichever is drawn last.
  Image* red = Element("Red", Vector2(50, 30), Vector2(100, 60));
  red->SetColor(Color::red);
  Image* blue = Element("Blue", Vector2(50, 30), Vector2(100, 60));
  blue->SetColor(Color::blue);
  auto centre = [] {
    int w = 0, h = 0;
    std::vector<uint8_t> px = RenderSystem::ReadScreenPixels(w, h);
    size_t i = (static_cast<size_t>(h / 2) * w + w / 2) * 4;
    return Color32(px[i], px[i + 1], px[i + 2], 255);
  };
  FrameLoop::RunFrames(1);
  EXPECT_GT(centre().b, 200) << "the later sibling is on top";
  // Moves blue behind red, an order the blending check further down also relies on.
  blue->transform()->SetAsFirstSibling();
  FrameLoop::RunFrames(1);
  EXPECT_GT(centre().r, 200);
  // Half the alpha over black: half the red; a locked group also stops clicks.
  auto* group = red->gameObject()->AddComponent<CanvasGroup>();
  group->alpha = 0.5f;
  group->interactable = false;
  Button* b = red->gameObject()->AddComponent<Button>();
  int clicks = 0;
  b->onClick().Add([&] { clicks++; });
  FrameLoop::RunFrames(10);  // the tint's fade is over
  // Group alpha 0.5 times the disabled tint's 0.5, 0.78 of red: about a fifth of full red over the blue.
  Color32 c = centre();
  EXPECT_NEAR(c.r, 255 * 0.78f * 0.25f, 12);
  // Red's total opacity is 0.5 * 0.5 = 0.25, so three quarters of the blue behind it remain: about
  // 191, with red near 50.
  EXPECT_NEAR(c.b, 255 * 0.75f, 12);
  EXPECT_FALSE(b->IsInteractable());
  // The point is the centre of the red image, so the click falls on the button and is refused
  // because its group is not interactable.
  Click(100, 60);
  EXPECT_EQ(clicks, 0);
}
