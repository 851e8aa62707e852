/*
 * Checks the float and integer ranges: drawing a value and keeping it, integer draws that reach
 * both ends, interpolation, clamping, and the JSON form. The fixture reseeds the shared random
 * generator before each of its tests, so their draws repeat from run to run. The JSON tests run
 * without that fixture and so compare only with a value drawn earlier in the test or with the
 * range's bounds.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/LibraryError.h"
#include "engine/math/Random.h"
#include "mathlib/FloatRange.h"
#include "mathlib/IntRange.h"

namespace {
class RangeTest : public ::testing::Test {
 protected:
  void SetUp() override { Random::InitState(11); }
};

TEST_F(RangeTest, KeptValueIsPerCopyAndResetByBounds) {
  EXPECT_EQ(FloatRange(0.5f, 0.5f).ChosenValue(), 0.5f);
  EXPECT_EQ(IntRange(3, 3).ChooseRandom(), 3);
  IntRange r(1, 3);
  int first = r.ChosenValue();
  for (int i = 0; i < 20; ++i) EXPECT_EQ(r.ChosenValue(), first);
  IntRange copy = r;
  EXPECT_EQ(copy.ChosenValue(), first);  // copied while set: keeps the value
  // Nothing is drawn from this range before it is copied, so there is no kept value for the copies
  // to share.
  FloatRange empty(0, 1000);
  FloatRange a = empty, b = empty;
  EXPECT_NE(a.ChosenValue(), b.ChosenValue());  // each copy draws its own
  EXPECT_FALSE(a == b);
  // Changing a bound drops the kept value, so each fresh copy below draws from 1 to 10. One copy
  // stays at 3 or lower three times in ten, hence up to 50 tries.
  r.SetMax(10);
  bool above3 = false;
  for (int i = 0; i < 50 && !above3; ++i) {
    IntRange fresh = r;
    above3 = fresh.ChosenValue() > 3;
  }
  EXPECT_TRUE(above3);
}

TEST_F(RangeTest, IntDrawsIncludeBothEnds) {
  IntRange r(1, 3);
  bool seen[4] = {};
  for (int i = 0; i < 200; ++i) {
    int v = r.ChooseRandom();
    // These two must stop the test on failure, because v indexes the four-element array next.
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 3);
    seen[v] = true;
  }
  EXPECT_TRUE(seen[1] && seen[2] && seen[3]);
}

TEST_F(RangeTest, ValuesProportionsAndClamps) {
  FloatRange f(0, 10);
  EXPECT_EQ(f.GetValue(1.5f), 10.0f);
  EXPECT_EQ(f.GetValue(-1), 0.0f);
  EXPECT_EQ(f.GetProportion(15), 1.0f);
  // A range of zero width gives proportion 0 instead of dividing by zero.
  EXPECT_EQ(FloatRange(2, 2).GetProportion(5), 0.0f);
  EXPECT_EQ(f.Clamp(12), 10);
  EXPECT_EQ(FloatRange(0.5f, 10).Clamp(0), 0);
  EXPECT_TRUE(std::isnan(f.Clamp(NAN)));
  EXPECT_FALSE(f.InRange(NAN));
  EXPECT_FALSE(FloatRange(5, 1).InRange(3));
  // Halves round to the even neighbour: 1.5 becomes 2 here, and 2.5 also becomes 2 on the next
  // line.
  EXPECT_EQ(IntRange(0, 3).GetValue(0.5f), 2);
  EXPECT_EQ(IntRange(0, 5).GetValue(0.5f), 2);
  EXPECT_EQ(IntRange(0, 10).Clamp(-2.5f), 0);
  // Clamping to an integer range cuts the fraction off, unlike GetValue, which rounds.
  EXPECT_EQ(IntRange(0, 10).Clamp(3.7f), 3);
  EXPECT_EQ(IntRange(1, 2).AverageValue(), 1.5f);
  // The length is max minus min, 6 - 2 = 4, not the five integers the range holds.
  EXPECT_EQ(IntRange(2, 6).Length(), 4);
  EXPECT_EQ(IntRange(2, 5).GetValues(), (std::vector<int>{2, 3, 4, 5}));
  EXPECT_EQ(IntRange(2, 5).GetValues(false), (std::vector<int>{3, 4}));
  EXPECT_TRUE(IntRange(2, 2).GetValues(false).empty());
  EXPECT_THROW(IntRange(5, 2).GetValues(), LibraryError);
}
}  // namespace

#include "engine/assets/JsonFields.h"

namespace {
TEST(RangeFields, StoreOnlyMinAndMaxAndDrawAfreshAfterLoading) {
  FloatRange r(1.5f, 2.5f);
  float kept = r.ChosenValue();
  auto j = JsonFields::ToJson(r);
  EXPECT_EQ(j.dump(), R"({"_min":1.5,"_max":2.5})");
  // Saving (or copying an asset, which saves first) keeps the source's drawn value.
  for (int n = 0; n < 20; n++) (void)JsonFields::ToJson(r);
  EXPECT_EQ(r.ChosenValue(), kept);

  // A value between 1.5 and 2.5 is drawn before loading, so a kept value that survived FromJson
  // would fall below 5 and fail.
  FloatRange loaded(kept, kept);
  (void)loaded.ChosenValue();
  ASSERT_TRUE(JsonFields::FromJson(JsonFields::json::parse(R"({"_min":5.0,"_max":6.0})"), loaded, "test"));
  EXPECT_GE(loaded.ChosenValue(), 5.0f);
  EXPECT_LE(loaded.ChosenValue(), 6.0f);

  IntRange i(3, 70000);
  const int keptInt = i.ChosenValue();
  EXPECT_EQ(JsonFields::ToJson(i).dump(), R"({"_min":3,"_max":70000})");
  EXPECT_EQ(i.ChosenValue(), keptInt);
}
}  // namespace
