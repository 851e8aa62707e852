/*
 * Checks the helpers for rects, canvases, font styles and the active render texture. The fixture
 * brings up a headless renderer, then a canvas, then one child rect, and the tests reshape that
 * rect through the shared pointers. Expected positions are worked out from the canvas size, so
 * changing the size in SetUp changes the numbers in the tests.
 */
#include <gtest/gtest.h>

#include "core/ui/CanvasExtensions.h"
#include "core/ui/FontStyles.h"
#include "core/ui/RectTransformExtensions.h"
#include "core/ui/TemporaryActiveRenderTexture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

using namespace RectTransformExtensions;

// An overlay canvas of 200 x 100 pixels, one unit per pixel.
class InterfaceExtensionsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RenderInit init;
    init.headless = true;
    init.width = 200;
    init.height = 100;
    ASSERT_TRUE(RenderSystem::Init(init));
    canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    // Matching the render size gives a scale of 1; that is why 10 pixels are expected to be 10
    // canvas units.
    canvas->referenceResolution = Vector2(200, 100);
    canvas->UpdateLayout();
    GameObject* go = GameObject::Create("R");
    go->transform()->SetParent(canvas->transform(), false);
    rt = EnsureRectTransform(go);
  }
  // Undoes SetUp in reverse order, so the render system is still up while the base class tears
  // down.
  void TearDown() override {
    EngineTest::TearDown();
    RenderSystem::Shutdown();
  }
  Canvas* canvas = nullptr;
  RectTransform* rt = nullptr;
};

TEST_F(InterfaceExtensionsTest, AnchorsMarginsAndOffsets) {
  rt->SetAnchorMin(Vector2(0.5f, 0.2f));
  rt->SetAnchorMax(Vector2(0.5f, 0.8f));
  // Stretch sets the x anchors to 0 and 1 and has to leave the y pair, 0.2 and 0.8, as it was.
  SetHorizontalAnchor(rt, RectTransformHorizontalAnchor::Stretch);
  EXPECT_EQ(rt->anchorMin(), Vector2(0, 0.2f));
  EXPECT_EQ(rt->anchorMax(), Vector2(1, 0.8f));
  EXPECT_TRUE(IsStretchedHorizontally(rt));
  SetVerticalAnchor(rt, static_cast<RectTransformVerticalAnchor>(9));
  EXPECT_EQ(rt->anchorMin(), Vector2(0, 0.2f)) << "an unknown value changes nothing";
  SetLocalOffset(rt, Vector2(3, 4));
  SetLocalOffsetY(rt, 7);
  EXPECT_EQ(GetLocalOffset(rt), Vector2(3, 7));
  SetLocalOffsetX(rt, 7);
  EXPECT_EQ(GetLocalOffset(rt), Vector2(7, 7));
  // The order is left, right, top, bottom. offsetMin becomes (left, bottom) = (1, 4), and
  // offsetMax holds the negated (right, top) = (-2, -3).
  SetMargins(rt, 1, 2, 3, 4);
  EXPECT_EQ(GetMargins(rt), Vector4(1, 2, 3, 4));
  EXPECT_EQ(rt->offsetMin(), Vector2(1, 4));
  EXPECT_EQ(rt->offsetMax(), Vector2(-2, -3));
}

TEST_F(InterfaceExtensionsTest, ScreenSpaceQueriesOnAnOverlay) {
  // With anchors and pivot at the bottom left, the anchored position is the rect's own corner in
  // pixels: it covers x 10 to 50 and y 30 to 50.
  SetAnchors(rt, RectTransformHorizontalAnchor::Left, RectTransformVerticalAnchor::Bottom);
  rt->SetPivot(Vector2(0, 0));
  rt->SetSizeDelta(Vector2(40, 20));
  rt->SetAnchoredPosition(Vector2(10, 30));
  EXPECT_EQ(GetScreenSpaceRect(rt, canvas), Rect(10, 30, 40, 20));
  EXPECT_TRUE(ContainsScreenSpacePoint(rt, canvas, Vector2(10, 30))) << "left and bottom edges are in";
  EXPECT_FALSE(ContainsScreenSpacePoint(rt, canvas, Vector2(50, 40))) << "the right edge is out";
  EXPECT_FALSE(ContainsScreenSpacePoint(rt, canvas, Vector2(20, 50))) << "the top edge is out";
  // (30 - 10) / 40 and (40 - 30) / 20 both give 0.5.
  EXPECT_EQ(GetNormalizedPositionOfScreenSpacePoint(rt, canvas, Vector2(30, 40)), Vector2(0.5f, 0.5f));
  // Local position counts from the canvas centre at (100, 50): 10 - 100 = -90 and 30 - 50 = -20.
  EXPECT_EQ(GetLocalPosition(rt), Vector2(-90, -20));
  // On an overlay, world and screen coordinates coincide. Depth is dropped on the way to the
  // screen and comes back as 0.
  EXPECT_EQ(CanvasExtensions::WorldSpaceToScreenSpace(canvas, Vector3(5, 6, 7)), Vector2(5, 6));
  EXPECT_EQ(CanvasExtensions::ScreenSpaceToWorldSpace(canvas, Vector2(5, 6)), Vector3(5, 6, 0));
  EXPECT_FLOAT_EQ(CanvasExtensions::PixelsToCanvasUnits(canvas, 10), 10);
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  EXPECT_THROW(CanvasExtensions::ScreenSpaceToWorldSpace(canvas, Vector2(1, 1)), LibraryError) << "no camera";
  EXPECT_THROW(GetScreenSpaceRect(rt, nullptr), LibraryError);
}

TEST_F(InterfaceExtensionsTest, FontStylesAndTheRenderTargetGuard) {
  // Two sizes are derived from the same base style. If WithFontSize changed a shared style, a
  // would end up at 30 or Bold itself would no longer report 0.
  GUIStyle a = FontStyles::WithFontSize(FontStyles::Bold(), 20);
  GUIStyle b = FontStyles::WithFontSize(FontStyles::Bold(), 30);
  EXPECT_EQ(a.fontSize, 20);
  EXPECT_EQ(b.fontSize, 30);
  EXPECT_EQ(FontStyles::Bold().fontSize, 0);
  EXPECT_EQ(FontStyles::BoldCentered().alignment, TextAnchor::MiddleCenter);
  EXPECT_EQ(FontStyles::BoldCentered().fontStyle, FontStyle::Bold);
  RenderTexture first(8, 8, 0), second(8, 8, 0);
  {
    // Each guard puts back the texture that was active before it, so nested guards must end in
    // reverse order, which the block scopes ensure: null, first, second, first, null.
    TemporaryActiveRenderTexture outer(&first);
    {
      TemporaryActiveRenderTexture inner(&second);
      EXPECT_EQ(RenderTexture::active(), &second);
    }
    EXPECT_EQ(RenderTexture::active(), &first);
  }
  EXPECT_EQ(RenderTexture::active(), nullptr);
}
