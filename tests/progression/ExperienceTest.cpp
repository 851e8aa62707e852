// Experience on a standing hero: the double-experience move's pending kills double the next gains.
#include <gtest/gtest.h>

#include "progression/Experience.h"
#include "states/ExperienceIncreaseMovementState.h"
#include "support/HeroStateTest.h"

namespace {
class ExperienceTest : public HeroStateTest {};
}  // namespace

// Double experience doubles the next gains, one per pending kill.
TEST_F(ExperienceTest, DoubleExperienceDoublesTheNextGains) {
  xp->maxXPPoints = 1000;
  auto* de = State<ExperienceIncreaseMovementState>("DoubleXP");
  de->numberOfDeaths = 2;
  ASSERT_TRUE(hero->PlayMovementState(de, true));
  hero->PerformAction(nullptr);
  EXPECT_EQ(xp->numberOfDoubleXPDeaths, 2);
  xp->AddExperience(10);
  xp->AddExperience(0);
  xp->AddExperience(10);
  xp->AddExperience(10);
  EXPECT_EQ(xp->xpPoints, 50);
  EXPECT_EQ(xp->numberOfDoubleXPDeaths, 0);
}
