// The enemy's segmented health bar: its segments, how long a hit shows it, and the game's enemy
// carrying one that its hits empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/ControlHealthEnemy.h"
#include "combat/Damage.h"
#include "combat/Health.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "support/ControlHealthEnemyAccess.h"
#include "support/DriverTest.h"
#include "support/EngineTest.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// Rounds to the nearest whole frame, so a quotient that lands just under a whole number does not
// lose one: 0.1 s gives 6 frames and 2.3 s gives 138.
void Seconds(float s) {
  for (int i = 0; i < static_cast<int>(s / kFrame + 0.5f); i++) FrameLoop::RunFrame(kFrame);
}

class EnemyHealthBarTest : public EngineTest {
 protected:
  // A bar under an enemy's head, with a segment template 2 units tall; past its first frame.
  void SetUp() override {
    EngineTest::SetUp();
    Time::UseFrameClock(true);
    head = GameObject::Create("Head")->transform();
    head->SetPosition(Vector3(3, 1.6f, 0));
    segment = GameObject::Create("Segment");
    segment->transform()->SetLocalScale(Vector3(1, 2, 1));
    GameObject* o = GameObject::Create("HealthBar");
    o->transform()->SetLocalScale(Vector3(0.1f, 0.2f, 0.1f));
    bar = o->AddComponent<ControlHealthEnemy>();
    ControlHealthEnemyAccess::Head(bar) = Ref<Transform>(head);
    ControlHealthEnemyAccess::HealthBar(bar) = Ref<GameObject>(o);
    ControlHealthEnemyAccess::HealthUnit(bar) = Ref<GameObject>(segment);
    // After this frame the bar is hidden, which is the state the tests start from.
    FrameLoop::RunFrame(kFrame);
  }
  bool Shown() const { return bar->gameObject()->activeSelf(); }

  Transform* head = nullptr;
  GameObject* segment = nullptr;
  ControlHealthEnemy* bar = nullptr;
};

TEST_F(EnemyHealthBarTest, SegmentsStackFromTheBottomOfTheBarToItsTop) {
  EXPECT_FALSE(Shown());
  bar->CreatHealthBar(3);
  ASSERT_EQ(bar->ListHealthUnit().size(), 3u);
  // The height from -1 to 1 is cut into equal parts, with segment i of 3 centred at -1 + (2i + 1)
  // / 3, which gives -2/3, 0 and 2/3. The y scale is one over the count.
  const float heights[] = {-2.0f / 3.0f, 0.0f, 2.0f / 3.0f};
  for (size_t i = 0; i < 3; i++) {
    SCOPED_TRACE(i);
    Transform* t = bar->ListHealthUnit()[i]->transform();
    EXPECT_EQ(t->parent(), bar->transform());
    EXPECT_NEAR(t->localPosition().x, 0.0f, 1e-6f);
    EXPECT_NEAR(t->localPosition().y, heights[i], 1e-6f);
    EXPECT_NEAR(t->localPosition().z, -0.001f, 1e-7f);
    EXPECT_NEAR(t->localScale().y, 1.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(t->localScale().x, 1.0f, 1e-6f);
  }
  // A count of zero or below must build nothing. A new bar is used for each, because the first
  // already holds three segments.
  for (int none : {0, -2}) {
    ControlHealthEnemy* other = GameObject::Create("Other")->AddComponent<ControlHealthEnemy>();
    ControlHealthEnemyAccess::HealthBar(other) = Ref<GameObject>(other->gameObject());
    ControlHealthEnemyAccess::HealthUnit(other) = Ref<GameObject>(segment);
    other->CreatHealthBar(none);
    EXPECT_TRUE(other->ListHealthUnit().empty()) << none;
  }
}

TEST_F(EnemyHealthBarTest, AHitShowsTheBarForTwoAndAHalfSecondsAfterTheLastOne) {
  bar->CreatHealthBar(3);
  // A hit of 0 takes no segment but still shows the bar and starts its time.
  bar->MinusHealth(0);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(bar->ListHealthUnit().size(), 3u);
  Seconds(0.1f);
  // It follows the head while shown.
  EXPECT_NEAR(bar->transform()->position().y, 1.6f + 1.4f, 1e-4f);
  EXPECT_NEAR(bar->transform()->position().x, 3.0f, 1e-4f);
  Seconds(1.9f);
  bar->MinusHealth(1);  // 2 s after the first hit
  EXPECT_EQ(bar->ListHealthUnit().size(), 2u);
  // The second hit came at 2 s and starts the 2.5 s again. At 4.3 s the bar would be long gone if
  // only the first hit counted; at 4.6 s it is 2.6 s past the second and must be hidden.
  Seconds(2.3f);
  EXPECT_TRUE(Shown());
  Seconds(0.3f);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(bar->ListHealthUnit().size(), 2u);
}

TEST_F(EnemyHealthBarTest, AHitLargerThanWhatIsLeftEmptiesAndHidesTheBar) {
  bar->CreatHealthBar(3);
  // Kept aside because the hit takes this segment off the list, after which the list can no longer
  // reach it.
  const Ref<GameObject> lowest = bar->ListHealthUnit()[0];
  bar->MinusHealth(1);
  EXPECT_FALSE(lowest->activeSelf());
  // The spent segment is switched off but stays the bar's child 0, so the new front of the list is
  // child 1.
  EXPECT_EQ(bar->ListHealthUnit().front().get(),
            ControlHealthEnemyAccess::HealthBar(bar)->transform()->GetChild(1)->gameObject());
  // Only two segments are left, so a hit of 5 has to stop at an empty list.
  bar->MinusHealth(5);
  EXPECT_TRUE(bar->ListHealthUnit().empty());
  EXPECT_FALSE(Shown());
  bar->MinusHealth(1);  // nothing left to show
  EXPECT_FALSE(Shown());
  Seconds(3.0f);
  EXPECT_FALSE(Shown());
}

// The game's enemy: its bar is built with its whole hit points and each hit takes the whole part.
class EnemyBarTemplateTest : public DriverTest {};

TEST_F(EnemyBarTemplateTest, TheEnemysBarLosesTheWholeHitPointsOfEachHit) {
  CharacterMovement* enemy = Spawn("Enemy", 2.0f);
  ASSERT_TRUE(enemy);
  Health* health = enemy->GetComponent<Health>();
  // The bar is built from maxHealth once frames run, so it has to be set before them. 3.7 gives
  // three segments, as the fraction is dropped.
  health->maxHealth = 3.7f;  // before its first frame
  Frames(2);
  ControlHealthEnemy* bar = health->controlHealth.get();
  ASSERT_TRUE(bar);
  ASSERT_EQ(bar->ListHealthUnit().size(), 3u);
  EXPECT_FALSE(bar->gameObject()->activeSelf());
  // 1.9 counts as 1, so 3 - 1 = 2 segments stay. The bar follows the whole part of each hit and
  // not the health left, which by plain subtraction would be 1.8 and show just one.
  Damage hit(nullptr, 1.9f, DamageType::Melee);
  health->TakeDamage(hit);
  EXPECT_EQ(bar->ListHealthUnit().size(), 2u);
  EXPECT_TRUE(bar->gameObject()->activeSelf());
  // The bar has just been switched on and needs frames to move to its place 1.4 above the head.
  Frames(2);
  const Vector3 head = enemy->Head()->transform()->position();
  EXPECT_NEAR(bar->transform()->position().y, head.y + 1.4f, 0.05f);
}
}  // namespace
