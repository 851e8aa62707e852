// The pitch stage skips its per-sample work while faded out at a ratio of 1; the output must be
// what the full loop gives, sample for sample, through idling, fading in and fading out again.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/dsp/PitchShiftEffect.h"

TEST(AudioPitchShiftTest, SkippingTheIdleStageChangesNoSample) {
  constexpr int kRate = 48000;
  PitchShiftEffect skipping, full;
  full.SetIdleSkip(false);
  // Pitch per stretch of blocks: idle, shifted, back to idle (long enough to fade out), shifted
  // again, and a ratio just off 1 that stays faded out but keeps turning the phase.
  struct Stretch {
    float ratio;
    int blocks;
  };
  const Stretch script[] = {{1.0f, 20}, {1.5f, 30}, {1.0f, 60}, {0.7f, 25}, {1.0f, 40}, {1.00005f, 20}, {1.3f, 20}};
  // Odd block sizes, one larger than the delay line, so the idle copy wraps every way.
  const int sizes[] = {256, 37, 1024, 5000, 1};
  int frame = 0, block = 0;
  for (const Stretch& st : script) {
    skipping.SetPitch(st.ratio);
    full.SetPitch(st.ratio);
    for (int b = 0; b < st.blocks; b++, block++) {
      const int n = sizes[block % 5];
      std::vector<float> a(static_cast<size_t>(n) * 2);
      for (int i = 0; i < n; i++, frame++) {
        a[2 * static_cast<size_t>(i)] = std::sin(0.031f * static_cast<float>(frame));
        a[2 * static_cast<size_t>(i) + 1] = std::sin(0.017f * static_cast<float>(frame)) * 0.5f;
      }
      std::vector<float> b2 = a;
      skipping.Process(a.data(), n, kRate);
      full.Process(b2.data(), n, kRate);
      for (size_t i = 0; i < a.size(); i++) ASSERT_EQ(a[i], b2[i]) << "block " << block << " sample " << i / 2;
    }
  }
}
