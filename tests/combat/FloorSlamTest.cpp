// Stamps and quakes on real fighters: a stamp knocks and stuns the enemies within its reach and
// only once in any 0.4 s; a quake stuns every enemy on the slammer's floor without hurting them.
#include <gtest/gtest.h>

#include <memory>

#include "character/SlowXForTime.h"
#include "character/UnitManager.h"
#include "combat/AnimationMessageData.h"
#include "combat/DamageData.h"
#include "combat/EarthquakeCollisionTriggerer.h"
#include "combat/Health.h"
#include "combat/StampCollisionTriggerer.h"
#include "engine/base/Debug.h"
#include "presentation/CameraShake.h"
#include "support/DebugLogOn.h"
#include "support/RigEventTest.h"

namespace {
// Drives foot stamps and earthquake slams through the fighter's rig receiver and reads the outcome
// from stun flags, hit points, torso speed and the two slam clocks. Those clocks are static, so
// each test starts with both set back to -10 s, far enough in the past that the first slam is not
// held off. The two tests with victims let the fighters stand for a second before the slam, so
// that stuns and speeds come from the slam and not from the spawn.
class FloorSlamTest : public RigEventTest {
 protected:
  void SetUp() override {
    RigEventTest::SetUp();
    GameObject::Create("Units")->AddComponent<UnitManager>();
    // The slams' shared clocks outlive a test's world.
    StampCollisionTriggerer::SetLastStampTime(-10.0f);
    EarthquakeCollisionTriggerer::SetLastEarthquakeTime(-10.0f);
  }
  // Twenty hit points give the later comparisons a known start. A failed spawn comes back as null
  // for the caller's assertion to catch.
  static CharacterMovement* ToughEnemy(float x) {
    CharacterMovement* e = Spawn("Enemy", x);
    if (e) GiveHealth(e, 20);
    return e;
  }
};

TEST_F(FloorSlamTest, AStampKnocksAndStunsTheEnemiesInReachOnceInAnyFourTenthsOfASecond) {
  CharacterMovement* hero = Spawn("Hero", 0);
  CharacterMovement* near = ToughEnemy(1.4f);
  CharacterMovement* far = ToughEnemy(5.0f);
  ASSERT_TRUE(hero && near && far);
  // This also moves the clock to about 1 s, so a stamp time above 0.9 can only come from a new
  // stamp and not from the -10 s reset.
  Frames(FramesFor(1.0f));
  ASSERT_FALSE(near->IsStunned());
  auto data = std::make_unique<AnimationMessageData>();
  data->range = 2.0f;
  data->damageData = Ref<DamageData>(Resources::Load<DamageData>("DamageData/Stamp Damage"));
  ASSERT_TRUE(data->damageData);

  Rig(hero)->SetupLeftFootStamp(data.get());
  float hop = 0.0f;
  for (int i = 0; i < 6; i++) {
    Frames(1);
    // The peak over six frames is kept, because the upward speed may already have dropped by the
    // last one.
    hop = std::max(hop, hero->Torso()->velocity().y);
  }
  const float firstStamp = StampCollisionTriggerer::LastStampTime();
  EXPECT_GT(firstStamp, 0.9f) << "the standing foot stamps at once";
  EXPECT_TRUE(near->IsStunned());
  EXPECT_LT(near->GetHealth()->CurrentHealth(), 20.0f);
  EXPECT_FALSE(far->IsStunned());
  EXPECT_EQ(far->GetHealth()->CurrentHealth(), 20.0f);
  EXPECT_GT(hop, 1.5f) << "the stamper hops back";

  // The trigger is gone after its 0.3 s. A new one 0.3 s after the last stamp is held back until
  // 0.4 s have passed, and then stamps.
  Frames(FramesFor(0.3f));
  EXPECT_TRUE(hero->LeftLeg()->GetComponents<StampCollisionTriggerer>().empty());
  Frames(FramesFor(1.0f));
  // With the last stamp set 0.2 s back, the first check falls 0.3 s after it, still inside the 0.4
  // s gap, and the second at 0.45 s, just past it. The trigger's own 0.3 s lasts until 0.5 s, long
  // enough to outlive the wait.
  StampCollisionTriggerer::SetLastStampTime(Time::time() - 0.2f);
  const float last = StampCollisionTriggerer::LastStampTime();
  Rig(hero)->SetupLeftFootStamp(data.get());
  Frames(FramesFor(0.1f));
  EXPECT_EQ(StampCollisionTriggerer::LastStampTime(), last);
  Frames(FramesFor(0.15f));
  EXPECT_NEAR(StampCollisionTriggerer::LastStampTime(), last + 0.41f, 0.02f);
}

TEST_F(FloorSlamTest, AQuakeStunsEveryEnemyOnTheFloorWithoutHurtingThem) {
  // A floor above, 4 units up, with an enemy of its own.
  GameObject* upstairs = GameObject::Create("Upstairs");
  upstairs->SetLayer(kGround);
  upstairs->transform()->SetPosition(Vector3(30, 3.5f, 0));
  // A box 1 high centred at 3.5 has its top at 4, the height at which the upstairs enemy is
  // placed.
  upstairs->AddComponent<BoxCollider>()->SetSize(Vector3(10, 1, 20));
  CharacterMovement* hero = Spawn("Hero", 0);
  CharacterMovement* near = ToughEnemy(1.5f);
  CharacterMovement* far = ToughEnemy(-12.0f);
  GameObject* aboveCopy =
      Instantiate(Resources::Load<GameObject>("Templates/Characters/Enemy"), Vector3(30, 4, 0), Quaternion::identity);
  ASSERT_TRUE(hero && near && far && aboveCopy);
  CharacterMovement* above = aboveCopy->GetComponent<CharacterMovement>();
  Frames(FramesFor(1.0f));
  ASSERT_EQ(above->Floor(), 1);
  ASSERT_EQ(hero->Floor(), 0);

  hero->AddVelocityToAllBodies(Vector3(0, 5, 0));
  // The slam is set up in mid-air, once the hero falls faster than 1 m/s; the frame limit keeps
  // the loop from running forever.
  for (int i = 0; i < FramesFor(1.0f) && hero->Torso()->velocity().y > -1.0f; i++) Frames(1);
  CameraShake* shake = GameObject::Create("Camera")->AddComponent<CameraShake>();
  Rig(hero)->SetupEarthquakeSlam();
  Frames(FramesFor(0.6f));
  EXPECT_FLOAT_EQ(shake->yStengthM, 1.5f) << "the camera bounces";
  EXPECT_TRUE(near->IsStunned());
  EXPECT_TRUE(far->IsStunned());
  EXPECT_FALSE(above->IsStunned());
  EXPECT_EQ(near->GetHealth()->CurrentHealth(), 20.0f);
  EXPECT_EQ(far->GetHealth()->CurrentHealth(), 20.0f);
}

TEST_F(FloorSlamTest, AStampSetUpWithoutItsDataStillDampsButPutsNoTrigger) {
  CharacterMovement* hero = Fighter("Hero");
  ASSERT_TRUE(hero);
  DebugLogOn debugLines;
  LogCapture log;
  Rig(hero)->SetupLeftFootStamp(nullptr);
  EXPECT_EQ(log.Count(LogLevel::Debug, "SetupLeftFootStamp enter"), 1);
  EXPECT_EQ(On<SlowXForTime>(hero->Torso()).size(), 1u);
  EXPECT_TRUE(On<StampCollisionTriggerer>(hero->LeftLeg()).empty());
}
}  // namespace
