/*
 * Checks gradient noise, Poisson disc sampling and two helpers that depend on the clock. The noise
 * tests rest on lattice points spaced 0.5 apart and a period of 128, and they derive exact values
 * from the hash table where possible. Sampling draws from the global random generator, so its
 * fixture seeds it before each test. The time tests write to the global clock, and their fixture
 * resets it afterwards so that later tests do not inherit a changed step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/LibraryError.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "mathlib/MathUtils.h"
#include "mathlib/Noise.h"
#include "mathlib/ScrollingNoise.h"

namespace {
TEST(NoiseTest, LatticePointsAreZero) {
  // These inputs are multiples of 0.5 and so lie on the lattice, where gradient noise vanishes in
  // any number of dimensions. The normalised form shifts that 0 to 0.5.
  for (float x : {0.0f, 0.5f, 1.0f, -3.5f, 64.0f}) {
    EXPECT_EQ(Noise::GetPerlin(x), 0.0f) << x;
    EXPECT_EQ(Noise::GetNormalizedPerlin(x), 0.5f);
    EXPECT_EQ(Noise::GetPerlin(x, 1.5f), 0.0f);
    EXPECT_EQ(Noise::GetPerlin(x, -2.0f, 0.5f), 0.0f);
  }
}

TEST(NoiseTest, RepeatsEvery128AndHasNoSeamAtZero) {
  // The samples avoid lattice points, where both sides would be 0 and the comparison would prove
  // nothing. The tolerance allows for the precision lost by adding 128 to a float.
  for (float x : {0.13f, 0.77f, 3.3f, -5.1f}) {
    EXPECT_NEAR(Noise::GetPerlin(x), Noise::GetPerlin(x + 128.0f), 1e-4f);
    EXPECT_NEAR(Noise::GetPerlin(x, 0.4f), Noise::GetPerlin(x, 0.4f + 128.0f), 1e-4f);
    EXPECT_NEAR(Noise::GetPerlin(0.3f, x, 0.6f), Noise::GetPerlin(0.3f, x - 128.0f, 0.6f), 1e-4f);
  }
  // Continuous across the origin.
  EXPECT_NEAR(Noise::GetPerlin(-1e-4f), Noise::GetPerlin(1e-4f), 1e-2f);
  // Runs from -7 to about 7.5 in steps that do not line up with the cells, so negative and
  // positive inputs are both covered.
  for (int i = 0; i < 200; ++i) {
    float v = Noise::GetPerlin(i * 0.0731f - 7.0f);
    EXPECT_LE(std::fabs(v), 1.0f);
  }
}

TEST(NoiseTest, CellMiddles) {
  // Remapped cell 0: hashes 151 and 160 differ in bit 0, so the doubled 1D value is -1.
  EXPECT_FLOAT_EQ(Noise::GetPerlin(0.75f), -1.0f);
  // Cell 1: 160 and 137 differ: +1.
  EXPECT_FLOAT_EQ(Noise::GetPerlin(1.25f), 1.0f);
  // Cell 2: 137 and 91 agree: 0.
  EXPECT_FLOAT_EQ(Noise::GetPerlin(1.75f), 0.0f);
  EXPECT_LE(std::fabs(Noise::GetPerlin(0.75f, 0.75f)), 1.0f);
  EXPECT_EQ(Noise::Fade(0.5f), 0.5f);
  // Each octave halves the amplitude and doubles the frequency, starting at 0.5. Zero octaves
  // therefore leave an empty sum, and the second adds 0.25 times the noise at twice the position.
  EXPECT_EQ(Noise::GetFractalBrownianMotion(0.3f, 0), 0.0f);
  EXPECT_EQ(Noise::GetFractalBrownianMotion(0.3f, 1), 0.5f * Noise::GetPerlin(0.3f));
  EXPECT_EQ(Noise::GetFractalBrownianMotion(0.3f, 0.6f, 2),
            0.5f * Noise::GetPerlin(0.3f, 0.6f) + 0.25f * Noise::GetPerlin(0.6f, 1.2f));
}

class PoissonTest : public ::testing::Test {
 protected:
  void SetUp() override { Random::InitState(99); }
};

TEST_F(PoissonTest, PointsKeepTheirDistanceAndCells) {
  Noise::PointGrid grid;
  const float minimum = 0.5f;
  auto points = Noise::SampleUniformPoissonDiscInRectangle(Vector2(-2, -1), Vector2(3, 2), minimum, grid);
  ASSERT_GT(points.size(), 20u);
  // A cell's diagonal equals the minimum distance, so two points in one cell would be too close
  // and a cell needs room for only one.
  float cell = minimum / 1.4142135f;
  // The width is 5 / 0.3536 = 14.14, which gives 14 + 1 = 15 columns; the height is 3 / 0.3536 =
  // 8.49, which gives 9 rows. The extra one holds points in the partial cell at the far edge.
  ASSERT_EQ(grid.size(), size_t(Mathf::ToInt(5.0f / cell) + 1));
  ASSERT_EQ(grid[0].size(), size_t(Mathf::ToInt(3.0f / cell) + 1));
  size_t filled = 0;
  for (const auto& column : grid)
    for (const auto& c : column) filled += c.has_value();
  // Equal counts show that no point overwrote another in its cell.
  EXPECT_EQ(filled, points.size());
  for (size_t a = 0; a < points.size(); ++a) {
    // Denormalize gives the position in units of cells, and the casts below cut it down to the
    // indices.
    Vector2 d = Noise::UniformPoissonDiskSampler::Denormalize(points[a], Vector2(-2, -1), cell);
    const auto& stored = grid[size_t(d.x)][size_t(d.y)];
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, points[a]);
    for (size_t b = a + 1; b < points.size(); ++b) EXPECT_GE(Vector2::Distance(points[a], points[b]), minimum);
  }
}

TEST_F(PoissonTest, CircleAndDegenerateCases) {
  auto inCircle = Noise::SampleUniformPoissonDiscInCircle(Vector2(1, 1), 2.0f, 0.4f);
  ASSERT_GT(inCircle.size(), 5u);
  // Compares squares, so the limit is the radius 2 squared.
  for (Vector2 p : inCircle) EXPECT_LE((p - Vector2(1, 1)).sqrMagnitude(), 4.0f);
  // The starting point is returned even when no further point can be added, be it through a last
  // argument of 0 or a rectangle without width.
  EXPECT_EQ(Noise::SampleUniformPoissonDiscInRectangle(Vector2(0, 0), Vector2(5, 5), 0.5f, 0).size(), 1u);
  EXPECT_EQ(Noise::SampleUniformPoissonDiscInRectangle(Vector2(0, 0), Vector2(0, 5), 0.5f).size(), 1u);
  // A minimum distance of 0 would accept candidates for ever.
  EXPECT_THROW(Noise::SampleUniformPoissonDiscInRectangle(Vector2(0, 0), Vector2(1, 1), 0.0f), LibraryError);
}

class TimedTest : public ::testing::Test {
 protected:
  void TearDown() override { Time::Reset(); }
};

TEST_F(TimedTest, ApproachIsFrameRateIndependent) {
  Time::Mutable().deltaTime = 0.1f;
  EXPECT_EQ(MathUtils::Approach(0.0f, 10.0f, 0.0f), 0.0f);
  EXPECT_EQ(MathUtils::Approach(0.0f, 10.0f, -5.0f), 0.0f);
  EXPECT_EQ(MathUtils::Approach(0.0f, 10.0f, 1e9f), 10.0f);
  float oneStep = MathUtils::Approach(0.0f, 10.0f, 3.0f);
  Time::Mutable().deltaTime = 0.05f;
  // Two steps of 0.05 must land where one of 0.1 did. A plain blend by rate times step would not:
  // it gives 3 in one step, but 1.5 and then 2.775 in two.
  float twoSteps = MathUtils::Approach(MathUtils::Approach(0.0f, 10.0f, 3.0f), 10.0f, 3.0f);
  EXPECT_NEAR(oneStep, twoSteps, 1e-4f);
  // The unscaled forms cap the step.
  Time::Mutable().unscaledDeltaTime = 5.0f;
  Time::SetMaximumDeltaTime(0.1f);
  // The step of 5 is cut to 0.1, the step behind oneStep, while the scaled deltaTime is still
  // 0.05. A match therefore also shows which clock was read.
  EXPECT_NEAR(MathUtils::ApproachUnscaled(0.0f, 10.0f, 3.0f), oneStep, 1e-5f);
  EXPECT_TRUE(MathUtils::Approach(Color::black, Color::white, 0.0f) == Color::black);
}

TEST_F(TimedTest, ScrollingNoiseKeepsOneSignalPerIndex) {
  Random::InitState(3);
  ScrollingNoise noise(true);
  Time::Mutable().time = 2.0;
  float a = noise.GetValue(0.5f, 2.0f, 0);
  // Time stands still between the calls, so leaving out the index must repeat the value for index
  // 0.
  EXPECT_EQ(noise.GetValue(0.5f, 2.0f), a);
  EXPECT_GE(a, 0.0f);
  EXPECT_LE(a, 2.0f);
  // Each index has a signal of its own, so the same moment gives a different value here.
  EXPECT_NE(noise.GetValue(0.5f, 2.0f, 1), a);
  EXPECT_THROW(noise.GetValue(0.5f, 2.0f, -1), LibraryError);
}
}  // namespace
