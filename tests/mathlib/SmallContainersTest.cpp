/*
 * Exercises the small value types: a resizable set of flags, a comparer driven by an explicit
 * list, tuples, and pairs of a number with a time-scale flag or a game object. The flag tests
 * concentrate on byte boundaries and on indices outside the count, where reading, testing and
 * growing each answer differently. The other tests check sort order, and that two names for one
 * tuple field reach the same storage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/LibraryError.h"
#include "mathlib/BitMask.h"
#include "mathlib/ExplicitOrderComparer.h"
#include "mathlib/FloatTimeScalePair.h"
#include "mathlib/GameObjectNumberPair.h"
#include "mathlib/Tuple.h"
#include "support/EngineTest.h"

namespace {
TEST(BitMaskTest, DefaultTrueSetsOnlyTheCountedBits) {
  BitMask mask(10, true);
  EXPECT_EQ(mask.NumFlags(), 10);
  EXPECT_EQ(mask.CountTrueFlags(), 10);
  // Valid indices run from 0 to 9. GetFlag and a plain SetFlag raise an error outside them, while
  // GetFlagIfItExists and HasFlag answer false.
  EXPECT_EQ(ErrorOf([&] { mask.GetFlag(10); }), "Invalid index (10) for BitMask of length: 10");
  EXPECT_EQ(ErrorOf([&] { mask.SetFlag(-1, true); }), "Invalid index (-1) for BitMask of length: 10");
  EXPECT_FALSE(mask.GetFlagIfItExists(10));
  EXPECT_FALSE(mask.GetFlagIfItExists(-3));
  EXPECT_TRUE(mask.HasFlag(9));
  EXPECT_FALSE(mask.HasFlag(10));
  // Flags 8 and 9 are the low two bits of the second byte: growing shows no stray flags above them.
  mask.Resize(16);
  EXPECT_EQ(mask.CountTrueFlags(), 10);
}

TEST(BitMaskTest, GrowingShrinkingAndCopying) {
  BitMask mask(10);
  // The third argument lets the write grow the mask: index 20 needs 21 flags, and the ones added
  // on the way stay false.
  mask.SetFlag(20, true, true);
  EXPECT_EQ(mask.NumFlags(), 21);
  EXPECT_TRUE(mask.GetFlag(20));
  EXPECT_EQ(mask.CountTrueFlags(), 1);
  mask.InvertFlag(3);
  EXPECT_TRUE(mask.GetFlag(3));
  mask.InvertFlag(3);
  EXPECT_FALSE(mask.GetFlag(3));

  BitMask full(16, true);
  full.Resize(4);
  EXPECT_EQ(full.CountTrueFlags(), 4);
  full.Resize(8);
  EXPECT_EQ(full.CountTrueFlags(), 8) << "bits above the count in a kept byte are not cleared";

  BitMask sixteen(16);
  // One flag lies in each of the two bytes, so a copy that missed either byte would show a
  // different array or count.
  sixteen.SetFlag(1, true);
  sixteen.SetFlag(14, true);
  BitMask copy(sixteen);
  EXPECT_EQ(copy.ToArray(), sixteen.ToArray());
  EXPECT_EQ(copy.CountTrueFlags(), 2);

  BitMask fromValues(std::vector<bool>{true, false, true});
  EXPECT_EQ(fromValues.ToArray(), (std::vector<bool>{true, false, true}));
  fromValues.SetAllFlags(false);
  EXPECT_EQ(fromValues.CountTrueFlags(), 0);
  // A negative length is refused at construction.
  EXPECT_THROW(BitMask(-1), LibraryError);
}

TEST(ExplicitOrderComparerTest, ListedFirstInReverseThenTheRest) {
  // Items later in the list sort earlier, so z, y, x come out in that order, and the unlisted w
  // follows them all.
  ExplicitOrderComparer<std::string> comparer({"x", "y", "z"});
  std::vector<std::string> values{"z", "w", "x", "y"};
  std::stable_sort(values.begin(), values.end(),
                   [&](const std::string& a, const std::string& b) { return comparer.Compare(a, b) < 0; });
  EXPECT_EQ(values, (std::vector<std::string>{"z", "y", "x", "w"}));
  // Two unlisted items compare equal, so a stable sort leaves them in their incoming order.
  EXPECT_EQ(comparer.Compare("q", "r"), 0);

  std::string a = "a";
  ExplicitOrderComparer<const std::string*> pointers({&a});
  EXPECT_EQ(pointers.Compare(nullptr, nullptr), 0);
  // Null sorts before a listed pointer, and swapping the arguments flips the sign, as a consistent
  // ordering needs.
  EXPECT_EQ(pointers.Compare(nullptr, &a), -1);
  EXPECT_EQ(pointers.Compare(&a, nullptr), 1);
}

TEST(TupleAndPairsTest, AliasesShareFieldsAndConversions) {
  Tuple<int, std::string> two(1, "b");
  // Written through one name and read through the other: X and First are the same field, as are
  // Second and Y, Fourth and W, Third and Z.
  two.SetX(5);
  EXPECT_EQ(two.First(), 5);
  two.SetSecond("c");
  EXPECT_EQ(two.Y(), "c");
  Tuple<int, int, int, float> four(1, 2, 3, 4.5f);
  four.SetW(6.5f);
  EXPECT_EQ(four.Fourth(), 6.5f);
  four.SetThird(9);
  EXPECT_EQ(four.Z(), 9);
  Tuple<char, char, char> three('a', 'b', 'c');
  EXPECT_EQ(three.Third(), 'c');

  // A bare float becomes a pair that uses scaled time, and the pair converts back to its float
  // without a cast.
  auto pair = static_cast<FloatTimeScalePair>(2.5f);
  EXPECT_FALSE(pair.UseUnscaledTime());
  float back = pair;
  EXPECT_EQ(back, 2.5f);
  FloatTimeScalePair unscaled(1.0f, true);
  EXPECT_TRUE(unscaled.UseUnscaledTime());

  GameObjectIntPair ints(nullptr, 3);
  ints.SetNumber(4);
  EXPECT_EQ(ints.Number(), 4);
  EXPECT_EQ(ints.GetGameObject(), nullptr);
  GameObjectFloatPair floats;
  EXPECT_EQ(floats.Number(), 0.0f);
}
}  // namespace
