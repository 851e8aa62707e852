// The driver's ground, wall and ladder probes on a real fighter, and a hero's stomp off an enemy's head.
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Health.h"
#include "support/DriverAccess.h"
#include "support/DriverTest.h"

namespace {
class GroundProbeTest : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    GameObject::Create("Units")->AddComponent<UnitManager>();
  }
  static GameObject* Box(const char* name, int layer, Vector3 centre, Vector3 size) {
    GameObject* g = GameObject::Create(name);
    g->SetLayer(layer);
    g->transform()->SetPosition(centre);
    g->AddComponent<BoxCollider>()->SetSize(size);
    return g;
  }
  static CharacterMovement* SpawnAt(const std::string& name, Vector3 at) {
    GameObject* copy =
        Instantiate(Resources::Load<GameObject>("Templates/Characters/" + name), at, Quaternion::identity);
    return copy ? copy->GetComponent<CharacterMovement>() : nullptr;
  }
  static Vector3 Feet(const CharacterMovement* c) {
    return (c->LeftFootEnd()->position() + c->RightFootEnd()->position()) * 0.5f;
  }
};

TEST_F(GroundProbeTest, StandingInTheAirAtAWallAndOnALadder) {
  CharacterMovement* hero = Standing("Hero");
  ASSERT_TRUE(hero);
  EXPECT_FALSE(hero->IsInAir(0.7f, 0));
  EXPECT_TRUE(hero->IsTouchingGround());
  EXPECT_LT(hero->GetHeightOffGround(0), 2.0f);
  EXPECT_FALSE(hero->IsNearWall(Vector3::right, 0, 1.0f));
  EXPECT_FALSE(hero->IsOverLadder(0));

  Box("Wall", kGround, Vector3(0.8f, 1.5f, 0), Vector3(0.4f, 3, 4));
  Box("Ladder", 14, TorsoPosition(hero), Vector3(0.6f, 4, 0.6f));
  EXPECT_TRUE(hero->IsNearWall(Vector3::right, 0, 1.0f));
  EXPECT_FALSE(hero->IsNearWall(Vector3::left, 0, 1.0f));
  EXPECT_TRUE(hero->IsOverLadder(0));
  EXPECT_NE(hero->CurrentLadderCollider(), nullptr);
  EXPECT_FALSE(hero->NoLadderAbove());

  // Well clear of the floor.
  CharacterMovement* flier = SpawnAt("Hero", Vector3(10, 6, 0));
  ASSERT_TRUE(flier);
  flier->ApplyGravityToAllBodies(false);
  Frames(2);
  EXPECT_TRUE(flier->IsInAir(1.5f, 0));
  EXPECT_FALSE(flier->IsTouchingGround());
  EXPECT_GT(flier->GetHeightOffGround(0), 5.0f);
}

TEST_F(GroundProbeTest, WholeBodyVelocityOperations) {
  CharacterMovement* hero = Standing("Hero");
  ASSERT_TRUE(hero);
  hero->ApplyGravityToAllBodies(false);
  hero->AddVelocityToAllBodies(Vector3(4, 2, 0));
  const Vector3 v = hero->Torso()->velocity();
  hero->SlowMovement(0.1f);
  EXPECT_NEAR(hero->Torso()->velocity().x, 0.9f * v.x, 1e-4f);
  hero->StopHorizontalMovement();
  EXPECT_EQ(hero->Torso()->velocity().x, 0.0f);
  hero->SlowMovement(1.0f);
  for (const Ref<Rigidbody>& rb : hero->AllRigidbodies()) EXPECT_EQ(rb->velocity(), Vector3::zero);
}

// A hero dropped onto an enemy's head stomps it with a harmless Force hit and jumps again.
TEST_F(GroundProbeTest, AHeroStompsOffAnEnemysHead) {
  CharacterMovement* enemy = Standing("Enemy", 0);
  ASSERT_TRUE(enemy);
  const float hp = enemy->GetHealth()->CurrentHealth();
  // The hero's feet just over the enemy's head.
  CharacterMovement* probe = SpawnAt("Hero", Vector3(0, 10, 0));
  ASSERT_TRUE(probe);
  const float feet = Feet(probe).y - 10.0f;
  Object::DestroyImmediate(probe->gameObject());
  CharacterMovement* hero = SpawnAt("Hero", Vector3(0, enemy->Head()->worldCenterOfMass().y + 0.25f - feet, 0));
  ASSERT_TRUE(hero);
  Frames(1);
  ASSERT_FALSE(hero->IsTouchingGround());
  const float before = enemy->Torso()->velocity().y;
  hero->TryJump();
  EXPECT_NEAR(hero->Torso()->velocity().y, DriverAccess::JumpSpeed(hero), 1e-3f);  // a downward speed is dropped first
  EXPECT_EQ(StateName(hero), "JumpUp");
  EXPECT_EQ(enemy->GetHealth()->CurrentHealth(), hp);  // the stomp does no damage
  EXPECT_LT(enemy->Torso()->velocity().y, before);     // but pushes the enemy down
}

// A jump press in the air with nothing underfoot changes nothing.
TEST_F(GroundProbeTest, NoStompInTheOpenAir) {
  CharacterMovement* hero = SpawnAt("Hero", Vector3(0, 5, 0));
  ASSERT_TRUE(hero);
  Frames(5);
  hero->TryJump();
  EXPECT_LT(hero->Torso()->velocity().y, 0.0f);
  EXPECT_NE(StateName(hero), "JumpUp");
}
}  // namespace
