/*
 * Checks how resolutions compare, print and hash, and how the supported list is sorted and
 * searched. The list is static, so the second test sets it before reading and empties it near the
 * end.
 */
#include <gtest/gtest.h>

#include "core/ui/ResolutionOption.h"

TEST(ResolutionOptionTest, OrdersByPixelsThenWidthThenRate) {
  // Both have 1,440,000 pixels, so the width decides.
  EXPECT_GT(ResolutionOption(1600, 900, 60).CompareTo(ResolutionOption(1200, 1200, 60)), 0);
  EXPECT_LT(ResolutionOption(1200, 1200, 60).CompareTo(ResolutionOption(1600, 900, 60)), 0);
  EXPECT_LT(ResolutionOption(1920, 1080, 60).CompareTo(ResolutionOption(1920, 1080, 144)), 0);
  EXPECT_FALSE(ResolutionOption(1920, 1080, 60) == ResolutionOption(1920, 1080, 144));
  EXPECT_TRUE(ResolutionOption(1280, 720, 60) <= ResolutionOption(1280, 720, 60));
  EXPECT_EQ(ResolutionOption(1280, 720, 60).ToString(), "1280 x 720 (60Hz)");
  // Multiplication binds tighter than ^: 397 ^ 2 is 399, times 397 is 158403, and ^ 3 gives
  // 158400.
  EXPECT_EQ(ResolutionOption(1, 2, 3).GetHashCode(), ((1 * 397) ^ 2) * 397 ^ 3);
}

TEST(ResolutionOptionTest, SupportedListIsSortedAndTheLargestIsTheFirstOfEquals) {
  ResolutionOption::SetSupportedListForTests({{1280, 720, 60}, {1920, 1080, 60}, {800, 600, 60}, {1920, 1080, 60}});
  auto list = ResolutionOption::GetSupportedResolutions();
  // The repeated 1920 x 1080 entry is kept, hence four.
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list.front(), ResolutionOption(800, 600, 60));
  EXPECT_EQ(list.back(), ResolutionOption(1920, 1080, 60));
  EXPECT_EQ(ResolutionOption::GetLargestSupportedResolution(), ResolutionOption(1920, 1080, 60));
  EXPECT_TRUE(ResolutionOption(1280, 720, 60).IsSupported());
  EXPECT_FALSE(ResolutionOption(1280, 720, 0).IsSupported()) << "a rate of 0 is never supported";
  ResolutionOption::SetSupportedListForTests({});
  EXPECT_TRUE(ResolutionOption::GetSupportedResolutions().empty());
  // With nothing listed, the largest falls back to the current resolution.
  EXPECT_EQ(ResolutionOption::GetLargestSupportedResolution(), ResolutionOption::GetCurrentResolution());
}
