/*
 * Checks the colour code against worked inputs and outputs: channel edits, hue and value changes,
 * text and packed forms, conversions between colour spaces, and the ColorBlock helpers. Copied or
 * clamped results are mostly compared exactly, while computed ones get a tolerance, often through
 * ExpectColour. The ColorBlock tests at the end start from the same SampleBlock. Each test builds
 * its own values, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/base/LibraryError.h"
#include "mathlib/ColourExtensions.h"
#include "mathlib/ColourPair.h"
#include "mathlib/HCLColour.h"
#include "mathlib/HSVColour.h"
#include "mathlib/LABColour.h"
#include "mathlib/XYZColour.h"

namespace {
using namespace ColourExtensions;

// Compares channel by channel with non-fatal checks, so one run reports every channel that is off,
// alpha included.
void ExpectColour(Color actual, Color expected, float tol = 1e-4f) {
  EXPECT_NEAR(actual.r, expected.r, tol);
  EXPECT_NEAR(actual.g, expected.g, tol);
  EXPECT_NEAR(actual.b, expected.b, tol);
  EXPECT_NEAR(actual.a, expected.a, tol);
}

TEST(ColourTest, ChannelReplacement) {
  Color c(0.1f, 0.2f, 0.3f, 0.4f);
  Color w = WithAlpha(c, 1.5f);
  EXPECT_EQ(std::memcmp(&w, &c, 3 * sizeof(float)), 0);  // r, g, b bit for bit
  // Alpha is stored as given, above 1 too; WithGreen below likewise keeps 9.
  EXPECT_EQ(w.a, 1.5f);
  EXPECT_EQ(Inverted(c).a, 0.4f);
  // The flag extends the inversion to alpha, 1 - 0.4 = 0.6; without it alpha stays 0.4.
  EXPECT_NEAR(Inverted(c, true).a, 0.6f, 1e-6f);
  EXPECT_EQ(WithGreen(c, 9).g, 9.0f);
}

TEST(ColourTest, HueSaturationValue) {
  // Hue is a fraction of a full turn, so green sits at 1/3, blue at 2/3 and magenta at 5/6.
  EXPECT_EQ(GetHue(Color::red), 0.0f);
  EXPECT_NEAR(GetHue(Color::green), 1.0f / 3.0f, 1e-6f);
  EXPECT_NEAR(GetHue(Color::blue), 2.0f / 3.0f, 1e-6f);
  EXPECT_NEAR(GetHue(Color(1, 0, 1)), 5.0f / 6.0f, 1e-6f);
  // A full turn is the same hue as none and is stored as 0.
  EXPECT_EQ(HSVColour(1.0f, 1, 1).H(), 0.0f);
  // Black has no saturation, so raising its value gives a grey and not a tinted colour.
  ExpectColour(WithValue(Color(0, 0, 0, 0.3f), 0.6f), Color(0.6f, 0.6f, 0.6f, 0.3f));
  Color bright = WithValue(Color(2, 0.5f, 0, 1.7f), 1.0f);
  EXPECT_LE(bright.r, 1.0f);
  EXPECT_EQ(bright.a, 1.7f);  // alpha passes through the round trip
  ExpectColour(WithHueShift(Color::red, 1.0f / 3.0f), Color::green);
  ExpectColour(WithSaturation(Color::red, 0), Color::white);
  EXPECT_EQ(HSVColour(0.5f, 0.25f, 0.75f).ToString(), "H:0.5 S:0.25 V:0.75");
  // A NaN hue must give opaque black instead of spreading NaN into the channels.
  ExpectColour(HSVColour(NAN, 1, 1).ToRGB(), Color(0, 0, 0, 1));
}

TEST(ColourTest, HsvLerp) {
  HSVColour red(Color::red);
  // Black has no hue or saturation of its own, so both come from red and just the value is mixed,
  // from 0 to 1.
  HSVColour fromBlack = HSVColour::Lerp(Color::black, Color::red, 0.5f);
  EXPECT_EQ(fromBlack.H(), red.H());
  EXPECT_EQ(fromBlack.S(), 1.0f);
  EXPECT_NEAR(fromBlack.V(), 0.5f, 1e-6f);
  // Red is at 0 and magenta at 5/6. Across the wrap they are 1/6 apart, so halfway is 1 - 1/12 =
  // 11/12.
  HSVColour toMagenta = HSVColour::Lerp(Color::red, Color::magenta, 0.5f);
  EXPECT_NEAR(toMagenta.H(), 11.0f / 12.0f, 1e-5f);  // the short way, through hues near 1
  ExpectColour(ColourPair(Color::red, Color::magenta).LerpHSV(1.0f), Color::magenta);
  // A factor above 1 is held at 1, so 2 gives the end colour.
  ExpectColour(ColourPair(Color::black, Color::white).Lerp(2.0f), Color::white);
}

TEST(ColourTest, HexAndPacking) {
  // 0.5 scales to 127.5 and comes out as 80, which is 128, so the channel is not truncated.
  EXPECT_EQ(ToHex(Color(1, 0.5f, 0, 1)), "FF8000FF");
  EXPECT_EQ(HSVColour("#FF8000").GetHex(), "FF8000FF");
  // The space counts as one of the six characters, and the pair " f" reads as 0F.
  EXPECT_EQ(HSVColour(" f8000").GetHex(), "0F8000FF");
  EXPECT_THROW(HSVColour("#FFF"), LibraryError);
  // The exception is caught by hand because its kind is checked as well as its type.
  try {
    HSVColour("zz0000");
    FAIL();
  } catch (const LibraryError& e) {
    EXPECT_EQ(e.kind(), LibraryError::Kind::Format);
  }
  EXPECT_EQ(ToInt(Color(1, 0, 0, 0)), 0xFF);
  // Red fills the lowest byte and alpha the highest. Full alpha sets the top bit, so the bits are
  // compared as unsigned.
  EXPECT_EQ(static_cast<uint32_t>(ToInt(Color(0, 0, 0, 1))), 0xFF000000u);
  EXPECT_NEAR(GetLuminance(Color::white), 0.0039f, 1e-4f);
}

TEST(ColourTest, ColourSpaces) {
  // Rounds to three decimals with ties going to the even digit: 0.5 thousandths becomes 0 and 1.5
  // becomes 2.
  EXPECT_EQ(XYZColour::Round(0.0005f), 0.0f);
  EXPECT_EQ(XYZColour::Round(0.0015f), 0.002f);
  // Components passed directly are cut to an upper limit per axis, here 0.9505 for X and 1.089 for
  // Z.
  XYZColour xyz(2, 2, 2);
  EXPECT_EQ(xyz.X(), 0.9505f);
  EXPECT_EQ(xyz.Z(), 1.089f);
  XYZColour white(Color::white);
  EXPECT_NEAR(white.Z(), 1.089f, 1e-3f);
  EXPECT_GT(XYZColour(Color(5, 5, 5)).X(), 1.0f);  // from a colour: not clamped
  LABColour lab(Color::red);
  EXPECT_GT(lab.A(), 1.0f);
  // Writing A back is not a no-op: the conversion from a colour may leave it above 1, but the
  // setter clamps to 1.
  lab.SetA(lab.A());
  EXPECT_EQ(lab.A(), 1.0f);
  lab.SetB(-20);
  EXPECT_EQ(lab.B(), 0.0f);
  ExpectColour(LABColour(Color(0.2f, 0.5f, 0.8f)).ToRGB(), Color(0.2f, 0.5f, 0.8f), 0.01f);
  ExpectColour(HCLColour(Color(0.2f, 0.5f, 0.8f)).ToRGB(), Color(0.2f, 0.5f, 0.8f), 0.01f);
  HCLColour hcl(Color(0.2f, 0.5f, 0.8f));
  EXPECT_GE(hcl.H(), 0.0f);
  EXPECT_LT(hcl.H(), 360.0f);
  HCLColour mid = HCLColour::Lerp(HCLColour(350, 10, 50), HCLColour(10, 10, 50), 0.5f);
  EXPECT_NEAR(mid.H(), 360.0f, 1e-4f);  // up through 360: to.H became 370
}

// A block with every field distinct, the selected colour included, so a helper that copies the wrong
// state or keeps the selected colour shows.
ColorBlock SampleBlock() {
  ColorBlock b;
  b.normalColor = Color(1.0f, 0.0f, 0.0f, 1.0f);
  b.highlightedColor = Color(0.0f, 0.5f, 0.0f, 0.8f);
  b.pressedColor = Color(0.0f, 0.0f, 0.25f, 0.6f);
  b.selectedColor = Color(0.3f, 0.3f, 0.3f, 0.3f);
  b.disabledColor = Color(0.5f, 0.5f, 0.5f, 0.4f);
  // The multiplier and fade differ from the defaults of 1 and 0.1, so a helper that resets them
  // cannot pass as one that copies them.
  b.colorMultiplier = 2.5f;
  b.fadeDuration = 0.3f;
  return b;
}

TEST(ColourTest, ColourBlocksCarryStatesMultiplierAndFadeButDropTheSelectedColour) {
  const ColorBlock in = SampleBlock();
  const Color tint(0.5f, 1.0f, 2.0f, 0.5f);
  ColorBlock multiplied = in;
  // Each state is multiplied by the tint channel by channel, alpha included: the highlighted alpha
  // is 0.8 * 0.5 = 0.4. No product exceeds 1, so clamping plays no part here.
  multiplied.normalColor = Color(0.5f, 0.0f, 0.0f, 0.5f);
  multiplied.highlightedColor = Color(0.0f, 0.5f, 0.0f, 0.4f);
  multiplied.pressedColor = Color(0.0f, 0.0f, 0.5f, 0.3f);
  multiplied.disabledColor = Color(0.25f, 0.5f, 1.0f, 0.2f);
  ColorBlock defaults;
  defaults.normalColor = defaults.highlightedColor = defaults.pressedColor = defaults.disabledColor = Color::white;
  defaults.colorMultiplier = 1.0f;
  defaults.fadeDuration = 0.1f;

  struct Case {
    const char* name;
    ColorBlock actual;
    ColorBlock expected;
  } cases[] = {
      {"WithDefaultValues", WithDefaultValues(in), defaults},
      {"Duplicated", Duplicated(in), in},
      {"Mulitplied", Mulitplied(in, tint), multiplied},
      {"Shifted by nothing", Shifted(in, 0.0f, 0.0f, 0.0f), in},
  };
  for (Case& c : cases) {
    c.expected.selectedColor = Color(0.0f, 0.0f, 0.0f, 0.0f);
    SCOPED_TRACE(c.name);
    ExpectColour(c.actual.normalColor, c.expected.normalColor, 1e-6f);
    ExpectColour(c.actual.highlightedColor, c.expected.highlightedColor, 1e-6f);
    ExpectColour(c.actual.pressedColor, c.expected.pressedColor, 1e-6f);
    ExpectColour(c.actual.disabledColor, c.expected.disabledColor, 1e-6f);
    // The input holds 0.3 in all four channels, so an exact zero shows that the field was not
    // carried over.
    EXPECT_EQ(c.actual.selectedColor, Color(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(c.actual.colorMultiplier, c.expected.colorMultiplier);
    EXPECT_EQ(c.actual.fadeDuration, c.expected.fadeDuration);
  }
  EXPECT_EQ(WithDefaultValues(ColorBlock{}), WithDefaultValues(in));  // the input plays no part
}

TEST(ColourTest, ShiftedBlocksMoveEveryStateColourThroughHsv) {
  const ColorBlock shifted = Shifted(SampleBlock(), 1.0f / 3.0f, 0.0f, -0.5f);
  ExpectColour(shifted.normalColor, Color(0.0f, 0.5f, 0.0f, 1.0f));       // red a third of a turn on, half as bright
  ExpectColour(shifted.highlightedColor, Color(0.0f, 0.0f, 0.0f, 0.8f));  // value 0.5 - 0.5
  ExpectColour(shifted.pressedColor, Color(0.0f, 0.0f, 0.0f, 0.6f));      // value clamps at 0
  // This grey has value 0.5 and also drops to 0; alpha stays at 0.4 because the shift leaves it
  // alone.
  ExpectColour(shifted.disabledColor, Color(0.0f, 0.0f, 0.0f, 0.4f));
  // Taking 1 off the saturation leaves the value, so blue at 0.25 turns into a grey of 0.25.
  const ColorBlock desaturated = Shifted(SampleBlock(), 0.0f, -1.0f, 0.0f);
  ExpectColour(desaturated.normalColor, Color(1.0f, 1.0f, 1.0f, 1.0f));
  ExpectColour(desaturated.pressedColor, Color(0.25f, 0.25f, 0.25f, 0.6f));
  EXPECT_EQ(desaturated.colorMultiplier, 2.5f);
}
}  // namespace
