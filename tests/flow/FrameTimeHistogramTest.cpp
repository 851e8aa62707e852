// The self-playing run's frame-time figures, counted in fixed bins instead of kept frame by frame.
#include <gtest/gtest.h>

#include <vector>

#include "flow/AutoplayReport.h"
#include "flow/FrameTimeHistogram.h"

// The binned median and 99th percentile agree with the sorted samples' own to within a bin: 0.01 ms
// below 100 ms, 1 ms above it.
TEST(FrameTimeHistogramTest, PercentilesMatchTheSortedSamplesToWithinABin) {
  struct Case {
    const char* name;
    std::vector<double> samples;
    double tolerance;
  };
  std::vector<double> steady, spiky, slow;
  for (int i = 0; i < 5000; i++) steady.push_back(3.0 + 0.0013 * (i % 997));
  for (int i = 0; i < 1000; i++) spiky.push_back(i % 50 == 0 ? 180.0 + i * 0.37 : 4.2 + 0.01 * (i % 13));
  for (int i = 0; i < 300; i++) slow.push_back(120.0 + 7.3 * i);
  const Case cases[] = {
      {"steady frames", steady, 0.01},
      {"frames with a spike every 50", spiky, 1.0},
      {"every frame over 100 ms", slow, 1.0},
      {"one frame", {16.667}, 0.01},
      {"a frame of no time", {0.0, 0.0, 2.5}, 0.01},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FrameTimeHistogram h;
    for (double s : c.samples) h.Add(s);
    EXPECT_EQ(h.Count(), static_cast<long>(c.samples.size()));
    for (double fraction : {0.0, 0.5, 0.99, 1.0})
      EXPECT_NEAR(h.Percentile(fraction), AutoplayReport::Percentile(c.samples, fraction), c.tolerance)
          << "fraction " << fraction;
  }
}

TEST(FrameTimeHistogramTest, NoFramesReadsZeroAndAHangReadsTheTopOfTheScale) {
  FrameTimeHistogram h;
  EXPECT_EQ(h.Percentile(0.5), 0.0);
  h.Add(2.0);
  h.Add(45000.0);
  EXPECT_NEAR(h.Percentile(0.0), 2.0, 0.01);
  EXPECT_EQ(h.Percentile(1.0), 10000.0);
}
