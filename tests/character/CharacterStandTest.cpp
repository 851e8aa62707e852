#include <algorithm>
#include <cmath>

#include "support/FighterTest.h"

namespace {
struct Standing {
  bool finite = true;
  float low = 1e9f, high = -1e9f;  // torso height band
  float drift = 0;                 // torso's horizontal travel
  float worstTilt = 0;             // torso's up axis from vertical, degrees
};

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

class CharacterStandTest : public FighterTest, public ::testing::WithParamInterface<float> {
 protected:
  Standing Stand(float seconds) {
    Standing s;
    Floor();
    CharacterPhysics* body = Fighter();
    if (!body) return s;
    Rigidbody* torso = body->Torso();
    // As a standing state does: the feet and torso keep their spot.
    body->SetLegCorrection(true);
    // Settle onto the feet first.
    Seconds(1);
    const Vector3 start = torso->position();
    const int frames = static_cast<int>(std::lround(seconds / _step));
    for (int i = 0; i < frames; i++) {
      Frames(1);
      for (const Ref<Rigidbody>& rb : body->Rigidbodies())
        if (!Finite(rb->position())) s.finite = false;
      const float y = torso->position().y;
      s.low = std::min(s.low, y);
      s.high = std::max(s.high, y);
      s.worstTilt = std::max(s.worstTilt, Vector3::Angle(torso->transform()->up(), Vector3::up));
      if (!s.finite) break;
    }
    const Vector3 end = torso->position();
    s.drift = Vector3(end.x - start.x, 0, end.z - start.z).magnitude();
    return s;
  }
};

TEST_P(CharacterStandTest, StandsAMinuteWithTheIdleClip) {
  SetStep(GetParam());
  const Standing s = Stand(60);
  EXPECT_TRUE(s.finite);
  // The torso stands about 0.98 above the floor and keeps within a few centimetres of it.
  EXPECT_GT(s.low, 0.93f);
  EXPECT_LT(s.high, 1.02f);
  EXPECT_LT(s.drift, 0.1f);
  EXPECT_LT(s.worstTilt, 10.0f);
}

INSTANTIATE_TEST_SUITE_P(Steps, CharacterStandTest, ::testing::Values(0.008f, 0.02f));
