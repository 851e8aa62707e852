/*
 * Compares what text claims about itself with what is drawn or stored. The first test projects a
 * label's bounds to the screen and scans the picture for lit pixels, the second checks the bounds
 * by arithmetic from the font's own advances and line height, and the last looks into the glyph
 * atlas and the UTF-8 decoder.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/TextMesh.h"
#include "support/RenderTest.h"

namespace {
Camera* OrthoCamera() {
  GameObject* go = GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  go->transform()->SetPosition(Vector3(0, 0, -5));
  Camera* cam = go->AddComponent<Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 2;
  cam->clearFlags = CameraClearFlags::SolidColor;
  cam->backgroundColor = Color::black;
  return cam;
}
// Works because the background is black: a pixel this bright in red must belong to the text.
bool Ink(Color32 c) { return c.r > 100; }
}  // namespace

TEST_F(RenderTest, TextMeshCoversThePixelsItsBoundsSay) {
  Camera* cam = OrthoCamera();
  GameObject* go = GameObject::Create("Label");
  go->transform()->SetPosition(Vector3(0.3f, -0.2f, 0));
  TextMesh* text = go->AddComponent<TextMesh>();
  text->SetText("HIH");
  text->SetFontSize(32);
  text->SetCharacterSize(0.45f);
  text->SetAnchor(TextAnchor::MiddleCenter);
  FrameLoop::RunFrames(1);

  Bounds b = text->bounds();
  Vector3 lo = cam->WorldToScreenPoint(b.min()), hi = cam->WorldToScreenPoint(b.max());
  // A label narrower than this would make the tenth-of-the-width margins below smaller than two
  // pixels.
  ASSERT_GT(hi.x - lo.x, 20);
  // The limits start inside out, so the first lit pixel sets all four. With no ink at all inkMaxX
  // stays at -1, which the check after the loop catches; the count of stray pixels would be 0 then
  // and prove nothing.
  int inkMinX = kWidth, inkMaxX = -1, inkMinY = kHeight, inkMaxY = -1, outside = 0;
  for (int y = 0; y < kHeight; y++)
    for (int x = 0; x < kWidth; x++) {
      if (!Ink(Pixel(x, y))) continue;
      inkMinX = std::min(inkMinX, x);
      inkMaxX = std::max(inkMaxX, x);
      inkMinY = std::min(inkMinY, y);
      inkMaxY = std::max(inkMaxY, y);
      // One pixel of slack on each side allows for rounding where a bound falls inside a pixel.
      if (x < lo.x - 1 || x > hi.x + 1 || y < lo.y - 1 || y > hi.y + 1) outside++;
    }
  EXPECT_EQ(outside, 0);
  ASSERT_GE(inkMaxX, 0) << "no text drawn";
  // Capitals fill the advance box across, less their side bearings, and most of its height.
  float width = hi.x - lo.x, height = hi.y - lo.y;
  EXPECT_LT(inkMinX - lo.x, width * 0.1f);
  EXPECT_LT(hi.x - inkMaxX, width * 0.1f);
  EXPECT_GT(static_cast<float>(inkMaxY - inkMinY), height * 0.5f);
}

TEST_F(RenderTest, TextBoundsFollowSizeLinesAndAnchor) {
  GameObject* go = GameObject::Create("Label");
  TextMesh* text = go->AddComponent<TextMesh>();
  text->SetText("ab");
  text->SetFontSize(20);
  Bounds one = text->textBounds();
  Font& f = Font::Default();
  CharacterInfo a, bInfo;
  ASSERT_TRUE(f.GetCharacterInfo('a', a, 20));
  ASSERT_TRUE(f.GetCharacterInfo('b', bInfo, 20));
  // At the default character size one font pixel is 0.1 world units, so the width is the sum of
  // both advances times 0.1.
  EXPECT_NEAR(one.size().x, (a.advance + bInfo.advance) * 0.1f, 1e-4f);
  // Upper-left anchor: the box hangs below and right of the origin.
  EXPECT_NEAR(one.min().x, 0, 1e-5f);
  EXPECT_NEAR(one.max().y, 0, 1e-5f);

  text->SetText("ab\nab");
  Bounds two = text->textBounds();
  // A second line of the same text adds one line height and no width.
  EXPECT_NEAR(two.size().y - one.size().y, f.lineHeight(20) * 0.1f, 1e-4f);
  text->SetCharacterSize(2);
  EXPECT_NEAR(text->textBounds().size().x, two.size().x * 2, 1e-4f);
  text->SetAnchor(TextAnchor::MiddleCenter);
  EXPECT_NEAR(text->textBounds().center.x, 0, 1e-4f);
  EXPECT_NEAR(text->textBounds().center.y, 0, 1e-4f);
  text->SetText("");
  EXPECT_NEAR(text->textBounds().size().x, 0, 1e-6f);
}

TEST(RenderFontTest, AtlasHasDistanceValuesAndDecodesUtf8) {
  Font& f = Font::Default();
  ASSERT_TRUE(f.IsLoaded());
  CharacterInfo o;
  ASSERT_TRUE(f.GetCharacterInfo('O', o, f.bakeSize()));
  EXPECT_GT(o.glyphHeight(), 20);
  // The quad's middle row crosses the ring: outside, inside the stroke, the hole.
  int y = static_cast<int>((o.uv.y + o.uv.height * 0.5f) * f.atlasHeight());
  int x0 = static_cast<int>(o.uv.x * f.atlasWidth());
  int w = static_cast<int>(o.uv.width * f.atlasWidth());
  // Atlas rows are stored one after another, one value per pixel. 128 marks the glyph's edge:
  // higher is inside the stroke, lower is outside.
  auto at = [&](int x) { return f.atlas()[static_cast<size_t>(y) * f.atlasWidth() + x]; };
  EXPECT_LT(at(x0), 128);
  EXPECT_LT(at(x0 + w / 2), 128);
  int maxRow = 0;
  // The stroke's exact place depends on the font, so the whole row is searched for its highest
  // value.
  for (int x = x0; x < x0 + w; x++) maxRow = std::max<int>(maxRow, at(x));
  EXPECT_GT(maxRow, 128);
  EXPECT_FALSE(f.HasCharacter(0x4E2D));
  EXPECT_EQ(DecodeUtf8("aé€"), (std::vector<uint32_t>{'a', 0xE9, 0x20AC}));
  // The literal is split because a hex escape takes in every hex digit that follows, and the b
  // would become part of it. The bad byte gives one replacement character and decoding goes on
  // with the next byte.
  EXPECT_EQ(DecodeUtf8("a\xff"
                       "b"),
            (std::vector<uint32_t>{'a', 0xFFFD, 'b'}));
  // Two bytes of a three-byte character whose last byte is missing: each gives its own
  // replacement.
  EXPECT_EQ(DecodeUtf8("\xe2\x82"), (std::vector<uint32_t>{0xFFFD, 0xFFFD}));
}
