/*
 * Checks layout results as numbers: where rectangles land, how the canvas scales, how text wraps,
 * how a grid arranges its cells and how tweens move interface properties. Most tests set anchors,
 * offsets or sizes and then compare world corners or rect sizes with values worked out by hand.
 * Corners come back in the order bottom left, top left, top right, bottom right, and y grows
 * upwards. The expected numbers assume the fixture's 320 x 200 canvas, so they change with it.
 */
#include <cmath>

#include "engine/ui/UiTestSupport.h"

// Where anchors, pivots and sizes put a rectangle, in screen pixels of an overlay canvas.
TEST_F(UiTest, AnchorsPivotAndSizePlaceTheRectangle) {
  struct Case {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, pos, size;
    Rect expected;  // screen pixels
  };
  // Size is added to the span between the anchors. With margins: 320 - 20 = 300 wide and 200 - 10
  // = 190 high, centred on (160, 100), so it starts at (10, 5). Top right: the right edge is 320 -
  // 5 = 315 and the width 20, so x starts at 295.
  const Case cases[] = {
      {"bottom left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, {10, 20, 30, 40}},
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {140, 90, 40, 20}},
      {"top right, pivot top right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {20, 10}, {295, 185, 20, 10}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {10, 5, 300, 190}},
      {"stretched across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {0, 170, 320, 30}},
  };
  for (const Case& c : cases) {
    GameObject* go = GameObject::Create(c.what);
    // False keeps the local values instead of preserving the world position, so the canvas
    // placement starts from a clean local transform.
    go->transform()->SetParent(canvas->transform(), false);
    RectTransform* rt = EnsureRectTransform(go);
    rt->SetAnchorMin(c.anchorMin);
    rt->SetAnchorMax(c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.size);
    rt->SetAnchoredPosition(c.pos);
    UiSystem::UpdateLayout();
    std::array<Vector3, 4> k;
    rt->GetWorldCorners(k);
    EXPECT_NEAR(k[0].x, c.expected.xMin(), 1e-3) << c.what;
    EXPECT_NEAR(k[0].y, c.expected.yMin(), 1e-3) << c.what;
    EXPECT_NEAR(k[2].x, c.expected.xMax(), 1e-3) << c.what;
    EXPECT_NEAR(k[2].y, c.expected.yMax(), 1e-3) << c.what;
  }
}

TEST_F(UiTest, CanvasScalesReferenceUnitsToTheWindowWidth) {
  canvas->referenceResolution = Vector2(1920, 1080);
  UiSystem::UpdateLayout();
  // Width alone sets the scale here: 320 / 1920 is one sixth, although the window's shape differs
  // from that of the reference resolution.
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), kWidth / 1920.0f);
  RectTransform* root = canvas->rectTransform();
  EXPECT_NEAR(root->rect().width, 1920, 1e-2);
  // A child stretched over the canvas covers the window.
  GameObject* go = GameObject::Create("Full");
  go->transform()->SetParent(canvas->transform(), false);
  RectTransform* rt = EnsureRectTransform(go);
  rt->SetAnchorMin(Vector2(0, 0));
  rt->SetAnchorMax(Vector2(1, 1));
  rt->SetSizeDelta(Vector2(0, 0));
  std::array<Vector3, 4> k;
  // No layout pass runs after the anchors change, so the corners have to be current when they are
  // asked for.
  rt->GetWorldCorners(k);
  EXPECT_NEAR(k[2].x - k[0].x, kWidth, 1e-2);
  EXPECT_NEAR(k[2].y - k[0].y, kHeight, 1e-2);
}

TEST_F(UiTest, OffsetsAndSizeDeltaStayConsistent) {
  Image* img = Element("A", Vector2(0, 0), Vector2(10, 10));
  RectTransform* rt = img->rectTransform();
  // Anchors at a quarter and three quarters span 160 x 100 of the canvas, the base for the sizes
  // checked below.
  rt->SetAnchorMin(Vector2(0.25f, 0.25f));
  rt->SetAnchorMax(Vector2(0.75f, 0.75f));
  rt->SetOffsetMin(Vector2(1, 4));
  rt->SetOffsetMax(Vector2(-2, -3));
  // Both offsets are read after both were set, so this also shows that setting the maximum leaves
  // the minimum alone.
  EXPECT_EQ(rt->offsetMin(), Vector2(1, 4));
  EXPECT_EQ(rt->offsetMax(), Vector2(-2, -3));
  // The left offset 1 and right offset -2 take 3 from the width; the bottom 4 and top -3 take 7
  // from the height.
  EXPECT_NEAR(rt->rect().width, 160 - 3, 1e-3);
  EXPECT_NEAR(rt->rect().height, 100 - 7, 1e-3);
}

TEST_F(UiTest, BadSizesAndAnchorsDrawNothingAndNeverCrash) {
  Image* zero = Element("Zero", Vector2(5, 5), Vector2(0, 0));
  Image* negative = Element("Negative", Vector2(5, 5), Vector2(-30, 10));
  Image* nan = Element("NaN", Vector2(5, 5), Vector2(10, 10));
  // The setter has to keep a NaN out of the stored anchor, as it would otherwise spread into
  // whatever is computed from it.
  nan->rectTransform()->SetAnchorMin(Vector2(std::nanf(""), 0));
  EXPECT_EQ(zero->rectTransform()->rect().width, 0);
  EXPECT_EQ(negative->rectTransform()->rect().width, 0);
  EXPECT_TRUE(std::isfinite(nan->rectTransform()->anchorMin().x));
  UiGeometry g;
  zero->Populate(g, Color::white);
  negative->Populate(g, Color::white);
  EXPECT_TRUE(g.indices.empty());
  // Nothing is asserted afterwards: getting through two frames with these elements in the canvas
  // is the test.
  FrameLoop::RunFrames(2);
}

TEST_F(UiTest, TextWrapsAtTheBoxWidthAndReportsItsHeight) {
  Text* t = Element<Text>("T", Vector2(0, 0), Vector2(120, 40));
  t->SetFontSize(16);
  t->SetText("one two three four five six seven eight nine ten");
  float wrapped = t->preferredHeight();
  t->wrap = false;
  float single = t->preferredHeight();
  // More than 2.5 single-line heights means that the sentence took at least three lines.
  EXPECT_GT(wrapped, single * 2.5f);
  EXPECT_LE(t->preferredWidth(), 10000.0f);
  t->wrap = true;
  // Every wrapped line fits the box (a word longer than the line is broken inside).
  t->SetText("Supercalifragilisticexpialidocious");
  // The half pixel of slack allows for rounding in the measured width; the height check then shows
  // that the word was really split.
  EXPECT_LE(t->preferredWidth(), 120.5f);
  EXPECT_GT(t->preferredHeight(), single * 1.5f);
}

TEST_F(UiTest, GridPlacesCellsInRowsAndColumns) {
  Image* panel = Element("Grid", Vector2(0, 0), Vector2(160, 200));
  auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
  grid->cellSize = Vector2(40, 30);
  grid->spacing = Vector2(10, 5);
  grid->paddingLeft = 2;
  grid->paddingTop = 3;
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; i++)
    cells.push_back(Element(std::to_string(i), Vector2(0, 0), Vector2(1, 1), panel->gameObject())->rectTransform());
  struct Case {
    GridConstraint constraint;
    int count;
    int expectedColumns;
  };
  // Flexible fits 3 columns: 3 x 40 plus 2 gaps of 10 is 140, within the 158 left after the
  // padding, while a fourth would need 190.
  for (Case c : {Case{GridConstraint::Flexible, 0, 3}, Case{GridConstraint::FixedColumnCount, 2, 2}}) {
    grid->constraint = c.constraint;
    grid->constraintCount = c.count;
    grid->ForceRebuild();
    EXPECT_EQ(grid->columnCount(), c.expectedColumns);
    for (int i = 0; i < 5; i++) {
      std::array<Vector3, 4> k;
      cells[static_cast<size_t>(i)]->GetWorldCorners(k);
      int col = i % c.expectedColumns, row = i / c.expectedColumns;
      // The pitch is cell plus spacing, 50 across and 35 down, measured from the panel's top left.
      // With 3 columns, cell 4 is in column 1, row 1, so its top left corner is at (52, 162).
      EXPECT_NEAR(k[1].x, 2 + col * 50, 1e-3) << i;
      EXPECT_NEAR(k[1].y, 200 - 3 - row * 35, 1e-3) << i;
      EXPECT_NEAR(k[2].x - k[0].x, 40, 1e-3);
    }
  }
  // Uses the state left by the last case: five cells in two columns make three rows, so 3 + 90 +
  // 10 = 103.
  EXPECT_NEAR(grid->preferredHeight(), 3 + 3 * 30 + 2 * 5, 1e-3);
}

TEST_F(UiTest, TweensReachInterfacePropertiesOnScaledOrUnscaledTime) {
  Image* img = Element("I", Vector2(0, 0), Vector2(10, 10));
  UiTweens::AnchorPos(img->rectTransform(), Vector2(100, 0), 1.0f)->SetEase(Ease::Linear);
  UiTweens::Fade(img, 0.0f, 1.0f)->SetEase(Ease::Linear)->SetUpdate(true);
  Time::SetTimeScale(0);
  FrameLoop::RunFrames(30, 1.0f / 60.0f);
  EXPECT_NEAR(img->rectTransform()->anchoredPosition().x, 0, 1e-3) << "scaled time stands still";
  EXPECT_NEAR(img->alpha(), 0.5f, 0.05f) << "unscaled time runs";
  Time::SetTimeScale(1);
  // Only now does the scaled move get its full second; the fade has already had half of its time
  // during the pause.
  FrameLoop::RunFrames(60, 1.0f / 60.0f);
  EXPECT_NEAR(img->rectTransform()->anchoredPosition().x, 100, 1e-3);
  Object::DestroyImmediate(img->gameObject());
  FrameLoop::RunFrames(1);
}
