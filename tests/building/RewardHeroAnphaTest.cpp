// The lent-hero pickup: a rewarded advert that fails offers itself again only after 2.5 s; one that
// plays to the end lends the hero and hides the pickup.
#include <gtest/gtest.h>

#include "building/RewardHeroAnpha.h"
#include "character/LayerMasks.h"
#include "engine/physics/BoxCollider.h"
#include "engine/services/Services.h"
#include "support/EngineTest.h"

namespace {
// Drives the pickup through two separate clocks: Frames advances game time in steps of 1/60 s,
// while Pump advances only the advert service's time. Start must run first, since it resets the
// services and creates the pickup and the hero collider that the tests pass to OnTriggerEnter by
// hand.
class RewardHeroAnphaTest : public EngineTest {
 protected:
  RewardHeroAnpha* pickup = nullptr;
  Collider* heroBody = nullptr;
  double now = 0.0;

  void Start(const char* adMode) {
    LocalAdSettings settings;
    std::string error;
    ASSERT_TRUE(settings.ApplyMode(adMode, error)) << error;
    Services::Reset(settings);
    // Pumped times continue from the display's own clock, so this is read after the reset.
    now = Services::AdDisplay().now();
    pickup = GameObject::Create("Lent Hero")->AddComponent<RewardHeroAnpha>();
    GameObject* body = GameObject::Create("Hero Torso");
    body->SetLayer(LayerMasks::kPlayerLayer);
    heroBody = body->AddComponent<BoxCollider>();
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; i++) FrameLoop::RunFrame(1.0f / 60.0f);
  }
  // Real time for the advert stand-ins.
  void Pump(double seconds) {
    // Quarter-second steps, so Pump(3.0) makes twelve calls; the small tolerance keeps rounding
    // from dropping the last one.
    for (double t = 0.25; t <= seconds + 1e-9; t += 0.25) Services::Pump(now + t);
    now += seconds;
  }
};
}  // namespace

TEST_F(RewardHeroAnphaTest, AFailedAdvertIsOfferedAgainOnlyAfterTwoAndAHalfSeconds) {
  Start("none");
  pickup->OnTriggerEnter(heroBody);
  EXPECT_FALSE(pickup->isReward);
  // Runs no frames, so these three seconds don't count toward the 2.5 s wait.
  Pump(3.0);
  Frames(60);
  EXPECT_FALSE(pickup->isReward) << "still waiting after 1 s";
  pickup->OnTriggerEnter(heroBody);
  Frames(60);
  EXPECT_FALSE(pickup->isReward) << "a touch meanwhile changes nothing";
  // 60 + 60 + 45 frames make 2.75 s, just past the wait; the previous check stood at 2 s.
  Frames(45);
  EXPECT_TRUE(pickup->isReward) << "offered again after 2.5 s";
  EXPECT_TRUE(pickup->gameObject()->activeSelf());
}

TEST_F(RewardHeroAnphaTest, AnAdvertWatchedToTheEndHidesThePickup) {
  Start("ready");
  Pump(2.0);
  pickup->OnTriggerEnter(heroBody);
  Pump(30.0);
  Frames(1);
  EXPECT_FALSE(pickup->gameObject()->activeSelf());
}
