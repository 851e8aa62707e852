/*
 * Tests the helpers built on the global random generator: shuffle bags, weighted and excluding
 * choices, geometric and Gaussian draws, temporary seeds and a lazily grown list of seeds. The
 * fixture saves the generator's state, seeds it with a fixed number and puts the state back, so
 * each test is repeatable and does not disturb others. Some tests replay the same draws by hand or
 * force a particular draw by setting the state directly. They therefore depend on how many draws a
 * helper takes, and changing that number can break them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/base/LibraryError.h"
#include "engine/math/Random.h"
#include "mathlib/Box3.h"
#include "mathlib/RandomUtils.h"
#include "mathlib/SeedList.h"
#include "mathlib/ShuffleBag.h"
#include "mathlib/TemporaryRandomSeed.h"
#include "mathlib/TemporaryRandomState.h"

namespace {
class RandomUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _saved = Random::state();
    Random::InitState(2024);
  }
  void TearDown() override { Random::SetState(_saved); }
  Random::State _saved{};
};

std::string MessageOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const LibraryError& e) {
    return e.what();
  }
  // A marker that matches no real message, so a missing exception shows up as a readable mismatch.
  return "<no exception>";
}

TEST_F(RandomUtilsTest, ShuffleBagCycles) {
  std::vector<std::string> abc = {"a", "b", "c"};
  for (int run = 0; run < 50; ++run) {
    ShuffleBag<std::string> bag(abc);
    EXPECT_NE(bag.GetNext(), "a");  // position 0 is never first
    // The draw above used up part of a cycle. A new bag makes the loop's groups of three line up
    // with the bag's own cycles.
    bag = ShuffleBag<std::string>(abc);
    std::string lastOfCycle;
    for (int cycle = 0; cycle < 6; ++cycle) {
      std::set<std::string> seen;
      for (int i = 0; i < 3; ++i) {
        std::string next = bag.GetNext();
        if (i == 0 && cycle > 0) {
          // The last item of one cycle may not open the next, which rules out repeats across the
          // boundary. Within a cycle, the set below shows that each item comes exactly once.
          EXPECT_NE(next, lastOfCycle);
        }
        seen.insert(next);
        lastOfCycle = next;
      }
      EXPECT_EQ(seen.size(), 3u);
    }
  }
}

TEST_F(RandomUtilsTest, ShuffleBagEdges) {
  ShuffleBag<int> one(std::vector<int>{7});
  // With one item the rule against repeats cannot be met, so the bag has to return it again.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(one.GetNext(), 7);
  ShuffleBag<int> empty;
  EXPECT_EQ(MessageOf([&] { empty.GetNext(); }), "ShuffleBag has no choices!");
  // Both ends of the range belong to the bag: 2, 3 and 4.
  ShuffleBag<int> range(2, 4);
  EXPECT_EQ(range.NumChoices(), 3);
  std::set<int> cycle;
  for (int i = 0; i < 3; ++i) cycle.insert(range.GetNext());
  EXPECT_EQ(cycle, (std::set<int>{2, 3, 4}));
  std::vector<std::string> five = RandomUtils::Choose(5, std::vector<std::string>{"a", "b"});
  ASSERT_EQ(five.size(), 5u);
  // Five picks from two items span several cycles, and without repeats the result must alternate.
  for (size_t i = 1; i < five.size(); ++i) EXPECT_NE(five[i], five[i - 1]);
  ShuffleBag<int> grown;
  grown.Add(1);
  grown.Add(2);
  EXPECT_EQ(grown.NumChoices(), 2);
}

TEST_F(RandomUtilsTest, WeightedChoiceFollowsTheDraws) {
  std::vector<char> choices = {'x', 'y', 'z'};
  std::vector<float> weights = {0, 3, 1};
  // Taken before the choices so that the loop below can replay them. This works only because each
  // choice uses exactly one draw.
  Random::State start = Random::state();
  std::vector<char> drawn;
  for (int i = 0; i < 400; ++i) drawn.push_back(RandomUtils::Choose(choices, weights));
  // Replays the same draws by hand: r = sum * draw, walked over the non-zero weights.
  Random::SetState(start);
  for (char c : drawn) {
    // The weights add up to 4. A draw of 0.5 gives r = 2, below 3, and picks y; a draw of 0.8
    // gives 3.2 and picks z. The weight of x is 0, so it has no share.
    float r = 4.0f * Random::value();
    EXPECT_EQ(c, r < 3.0f ? 'y' : 'z');
  }
  long ys = std::count(drawn.begin(), drawn.end(), 'y'), zs = std::count(drawn.begin(), drawn.end(), 'z');
  EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 'x'), 0);
  // About 300 to 100 is expected; asking for more than double leaves wide room for chance.
  EXPECT_GT(ys, 2 * zs);
  EXPECT_EQ(weights, (std::vector<float>{0, 3, 1}));
  std::vector<float> negative = {-1, 2};
  // Negative weights are set to 0 in the caller's own vector, so the argument is changed by the
  // call.
  RandomUtils::Choose(std::vector<char>{'p', 'q'}, negative);
  EXPECT_EQ(negative, (std::vector<float>{0, 2}));
  std::vector<float> zeros = {0, -2};
  EXPECT_EQ(MessageOf([&] {
              RandomUtils::Choose(std::vector<char>{'p', 'q'}, zeros);
            }),
            "Error choosing value: All probability weights are zero.");
  // A draw of exactly 1 gives the last choice with weight.
  Random::SetState({0, 1, 1, 0x7FFFF0});
  std::vector<float> w = {1, 1, 0};
  // Here r equals the full sum of 2, so no weight lies beyond it. The fallback must skip z, whose
  // weight is 0.
  EXPECT_EQ(RandomUtils::Choose(choices, w), 'y');
}

TEST_F(RandomUtilsTest, ChoiceFailures) {
  EXPECT_THROW(RandomUtils::Choose(std::vector<int>{}), LibraryError);
  EXPECT_THROW(RandomUtils::ChooseSet(3, std::vector<int>{1, 2}), LibraryError);
  // Items are picked without repetition, so asking for as many as there are returns each one once,
  // in random order.
  std::vector<int> set = RandomUtils::ChooseSet(3, std::vector<int>{1, 2, 3});
  std::sort(set.begin(), set.end());
  EXPECT_EQ(set, (std::vector<int>{1, 2, 3}));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(RandomUtils::ChooseExluding(std::vector<int>{1, 2, 3}, {1, 3}), 2);
  // Every choice excluded would loop for ever: an error instead.
  EXPECT_EQ(MessageOf([] { RandomUtils::ChooseExluding(std::vector<int>{1, 2}, {1, 2}); }), "every choice is excluded");
}

TEST_F(RandomUtilsTest, SmallDraws) {
  for (int i = 0; i < 300; ++i) {
    int d = RandomUtils::DiceRoll();
    EXPECT_GE(d, 1);
    EXPECT_LE(d, 6);
    EXPECT_FALSE(RandomUtils::Chance(0));
  }
  Random::SetState({0, 1, 1, 0x7FFFF0});  // a draw of 1
  EXPECT_FALSE(RandomUtils::Chance(2));
  Vector3 onPlane = RandomUtils::OnUnitCircleOnPlane(Vector3::up);
  EXPECT_NEAR(onPlane.y, 0.0f, 1e-6f);
  EXPECT_NEAR(onPlane.magnitude(), 1.0f, 1e-5f);
  Vector3 cap = RandomUtils::OnUnitSphereCap(Vector3::forward, 20);
  // The 20 is the full opening angle, so a direction strays at most 10 degrees from the axis; the
  // extra 0.01 absorbs rounding.
  EXPECT_LE(Vector3::Angle(cap, Vector3::forward), 10.01f);
  Bounds b(Vector3(1, 1, 1), Vector3(2, 4, 6));
  for (int i = 0; i < 50; ++i) EXPECT_TRUE(b.Contains(RandomUtils::InsideBounds(b)));
  Box3 box(Vector3::zero, Quaternion::Euler(0, 45, 0), Vector3(2, 2, 2));
  // The box is centred on the origin, so scaling by 0.999 pulls a point slightly inwards and keeps
  // rounding at a rotated face from failing the check.
  for (int i = 0; i < 50; ++i) EXPECT_TRUE(box.ContainsPoint(RandomUtils::InsideBox(box) * 0.999f));
}

TEST_F(RandomUtilsTest, RandomCharacters) {
  auto digits = RandomUtils::GetRandomCharacters(8, true, false, false);
  ASSERT_TRUE(digits.has_value());
  EXPECT_EQ(digits->size(), 8u);
  // The cast is needed because isdigit is undefined for negative char values.
  for (char c : *digits) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)));
  // With no character group switched on there is nothing to draw from, which is reported as no
  // value. A length of 0 is valid and gives an empty string.
  EXPECT_FALSE(RandomUtils::GetRandomCharacters(8, false, false, false).has_value());
  EXPECT_EQ(*RandomUtils::GetRandomCharacters(0, true, true, true), "");
  bool upper = false;
  auto all = *RandomUtils::GetRandomCharacters(400, true, true, true);
  for (char c : all) upper = upper || std::isupper(static_cast<unsigned char>(c));
  EXPECT_TRUE(upper);
}

TEST_F(RandomUtilsTest, GaussianValues) {
  double sum = 0, sumSq = 0;
  const int n = 20000;
  for (int i = 0; i < n; ++i) {
    float v = RandomUtils::GetGassianValue(2.0f, 3.0f);
    sum += v;
    sumSq += double(v) * v;
  }
  double mean = sum / n, sd = std::sqrt(sumSq / n - mean * mean);
  // With 20000 samples and a deviation of 3, the mean's standard error is 3 / 141.4, or about
  // 0.02, so 0.1 is a generous margin.
  EXPECT_NEAR(mean, 2.0, 0.1);
  EXPECT_NEAR(sd, 3.0, 0.1);
  for (int i = 0; i < 50; ++i) {
    float v = RandomUtils::GetGaussianRange(0.5f, 1.0f);
    EXPECT_GE(v, 0.5f);
    EXPECT_LE(v, 1.0f);
  }
  // Ranges no sample can reach would loop for ever: errors instead.
  EXPECT_THROW(RandomUtils::GetGaussianRange(2.0f, 1.0f), LibraryError);
  EXPECT_THROW(RandomUtils::GetGaussianRange(50.0f, 60.0f), LibraryError);
  EXPECT_THROW(RandomUtils::GetGaussianRange(1.0f, 2.0f, 0.0f, 0.0f), LibraryError);
  // With a mean and deviation of 0 every sample is 0. That lies inside this range, but not inside
  // the 1 to 2 above.
  EXPECT_EQ(RandomUtils::GetGaussianRange(-1.0f, 1.0f, 0.0f, 0.0f), 0.0f);
}

TEST_F(RandomUtilsTest, TemporarySeedsAndStates) {
  Random::State before = Random::state();
  std::vector<float> expected;
  // Records what the generator would produce next; the state is then rewound so that the scopes
  // start from the same point.
  for (int i = 0; i < 3; ++i) expected.push_back(Random::value());
  Random::SetState(before);
  std::vector<float> inside[2];
  for (auto& run : inside) {
    TemporaryRandomSeed scope(42);
    for (int i = 0; i < 3; ++i) run.push_back(Random::value());
    // The destructor still runs at the end of each pass, so disposing early and then leaving the
    // scope must work together.
    scope.Dispose();
  }
  EXPECT_EQ(inside[0], inside[1]);
  for (float e : expected) EXPECT_EQ(Random::value(), e);  // continues as if the scopes had not run

  Random::State seven = RandomUtils::GetNewRandomStateFromSeed(7);
  Random::State again = RandomUtils::GetNewRandomStateFromSeed(7);
  EXPECT_EQ(seven.s0, again.s0);
  EXPECT_EQ(seven.s3, again.s3);
  Random::State now = Random::state();
  {
    TemporaryRandomState scope(seven);
    Random::InitState(7);
    // Seeding by hand gives the state that the helper returned for 7, so the helper and InitState
    // agree.
    EXPECT_EQ(Random::state().s3, seven.s3);
  }
  // Leaving the block restores the earlier state, even though the generator was seeded again
  // inside it.
  EXPECT_EQ(Random::state().s3, now.s3);
}

TEST_F(RandomUtilsTest, SeedListGrowsOnDemand) {
  SeedList seeds(10);
  // Reading index 4 creates the entries 0 to 4, so the count becomes 5.
  float fourth = seeds[4];
  EXPECT_EQ(seeds.Count(), 5);
  for (float s : seeds) {
    EXPECT_GE(s, 0.0f);
    EXPECT_LE(s, 10.0f);
  }
  float second = seeds[2];
  // Once created, an entry keeps its value on later reads.
  EXPECT_EQ(seeds[2], second);
  EXPECT_EQ(seeds.GetValue(4), fourth);
  // Cuts the list to its first two entries, which makes the copy below fit: two entries from index
  // 1 fill a vector of three, while from index 2 they do not.
  seeds.SetCount(2);
  EXPECT_EQ(seeds.Count(), 2);
  EXPECT_EQ(seeds[1], seeds.GetValue(1));
  EXPECT_THROW(seeds[-1], LibraryError);
  std::vector<float> out(3, -1);
  seeds.CopyTo(out, 1);
  EXPECT_EQ(out[2], seeds[1]);
  EXPECT_THROW(seeds.CopyTo(out, 2), LibraryError);
}
}  // namespace
