// The floor rescue: a fighter sunk into a floor slab, or poking through one into the next storey, is
// dragged out with the offending colliders switched off; one standing on its floor is left alone.
#include <algorithm>
#include <string>
#include <vector>

#include "character/CharacterPhysics.h"
#include "character/ResizePhysicsCharacter.h"
#include "character/SaveCharacterFromDematerialization.h"
#include "engine/base/Debug.h"
#include "engine/physics/Collider.h"
#include "support/DriverAccess.h"
#include "support/DriverTest.h"

namespace {
class FloorRescueTest : public DriverTest {
 protected:
  static SaveCharacterFromDematerialization* Rescue(CharacterMovement* c) {
    return c->GetComponent<SaveCharacterFromDematerialization>();
  }
  static bool AllOn(const std::vector<Ref<Collider>>& colliders) {
    for (const Ref<Collider>& c : colliders)
      if (c && !c->enabled()) return false;
    return true;
  }
  static bool AllOff(const std::vector<Ref<Collider>>& colliders) {
    for (const Ref<Collider>& c : colliders)
      if (c && c->enabled()) return false;
    return !colliders.empty();
  }
  static CharacterMovement* SpawnAt(float y) {
    GameObject* copy =
        Instantiate(Resources::Load<GameObject>("Templates/Characters/Enemy"), Vector3(0, y, 0), Quaternion::identity);
    return copy ? copy->GetComponent<CharacterMovement>() : nullptr;
  }
  static void GroundSlab(float bottom, float top) {
    GameObject* slab = GameObject::Create("Slab");
    slab->SetLayer(kGround);
    slab->transform()->SetPosition(Vector3(0, (bottom + top) * 0.5f, 0));
    slab->AddComponent<BoxCollider>()->SetSize(Vector3(40, top - bottom, 20));
  }
};
}  // namespace

// Standing and being knocked about on its own floor never looks stuck, at its own size or resized
// (the test spheres scale with the body, so a small one's feet are not in its floor).
TEST_F(FloorRescueTest, AFighterOnItsFloorIsLeftAlone) {
  for (float resize : {0.0f, -0.5f, 0.5f}) {
    SCOPED_TRACE("resized by " + std::to_string(resize));
    Reset(0.008f);
    CharacterMovement* enemy = Standing("Enemy");
    ASSERT_TRUE(enemy);
    SaveCharacterFromDematerialization* rescue = Rescue(enemy);
    ASSERT_TRUE(rescue);
    if (resize != 0) enemy->ResizeCharacter()->Resize(resize, 10);
    Frames(FramesFor(1.0f));
    EXPECT_FALSE(enemy->SomeBodyPartsAreInsideFloor());
    EXPECT_FALSE(enemy->SomeBodyPartsAreOnDifferentFloors());
    enemy->Torso()->AddForce(Vector3(4, 1, 0), ForceMode::VelocityChange);
    for (int i = 0; i < FramesFor(3.0f); i++) {
      Frames(1);
      ASSERT_FALSE(rescue->IsDragging()) << "frame " << i;
      ASSERT_EQ(rescue->BrokenCharacterFrames(), 0) << "frame " << i;
    }
  }
}

// Held fast in the slab (every body kinematic), the rescue keeps trying: every 0.4 s drag a new save starts
// after three steps stuck, within 0.7 s of the last, so the count climbs and the direction turns
// after the first run of attempts. From the lower part of a storey the first drag is upward, from
// the upper part downward (with its log line).
TEST_F(FloorRescueTest, AStuckBodyIsDraggedOutFirstOneWayThenTheOther) {
  struct Case {
    const char* name;
    float spawnY, slabBottom, slabTop;
    int firstDirection;
  };
  const Case cases[] = {
      {"sunk into its floor", -0.45f, -1, 0, 1},
      {"head in the floor above", 2.0f, 3.55f, 4.0f, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reset(0.008f);
    GroundSlab(c.slabBottom, c.slabTop);
    CharacterMovement* enemy = SpawnAt(c.spawnY);
    ASSERT_TRUE(enemy);
    SaveCharacterFromDematerialization* rescue = Rescue(enemy);
    ASSERT_TRUE(rescue);
    // Frozen (asleep off screen), it is left as it is.
    enemy->GetCharacterPhysics()->FreezeBodies();
    Frames(FramesFor(0.3f));
    EXPECT_FALSE(rescue->IsDragging());
    EXPECT_EQ(rescue->BrokenCharacterFrames(), 0);
    enemy->GetCharacterPhysics()->UnfreezeJoints();
    for (const Ref<Rigidbody>& rb : enemy->AllRigidbodies()) rb->SetIsKinematic(true);
    LogCapture log;
    std::vector<int> directions;
    bool wasDragging = false;
    for (int i = 0; i < FramesFor(6.0f) && directions.size() < 11; i++) {
      Frames(1);
      if (rescue->IsDragging() && !wasDragging) {
        directions.push_back(rescue->DraggingDirection());
        EXPECT_TRUE(AllOff(rescue->TurnedOffColliders()));
      }
      wasDragging = rescue->IsDragging();
    }
    ASSERT_EQ(directions.size(), 11u);
    // Counts 1 to 4 the first way, 5 to 9 the other, 10 the first again.
    const int d = c.firstDirection;
    EXPECT_EQ(directions, std::vector<int>({d, d, d, d, -d, -d, -d, -d, -d, d, d}));
    EXPECT_EQ(rescue->RecentSaveCount(), 11);
    EXPECT_EQ(log.Count("Downward Turn off colliders 0 "), d < 0 ? 1 : 0);
    EXPECT_EQ(log.Count("Downward Turn off colliders "), d < 0 ? 11 : 0);
  }
}

// A free body sunk into its floor is pulled up at up to 8 units a second with its sunk limbs' colliders
// off, and stands on the floor afterwards with every collider back on.
TEST_F(FloorRescueTest, ASunkBodyIsPulledUpAndStandsAgain) {
  GroundSlab(-1, 0);
  CharacterMovement* enemy = SpawnAt(-0.45f);
  ASSERT_TRUE(enemy);
  SaveCharacterFromDematerialization* rescue = Rescue(enemy);
  ASSERT_TRUE(rescue);
  float fastest = 0;
  bool legsOff = false;
  for (int i = 0; i < FramesFor(0.5f); i++) {
    Frames(1);
    if (!rescue->IsDragging()) continue;
    EXPECT_EQ(rescue->DraggingDirection(), 1);
    fastest = std::max(fastest, enemy->Torso()->velocity().y);
    legsOff = legsOff || AllOff(DriverAccess::LeftLegColliders(enemy));
  }
  EXPECT_TRUE(legsOff);
  EXPECT_GT(fastest, 3);
  EXPECT_LE(fastest, 8.5f);
  Frames(FramesFor(2.0f));
  EXPECT_FALSE(rescue->IsDragging());
  EXPECT_TRUE(AllOn(DriverAccess::LeftLegColliders(enemy)));
  EXPECT_TRUE(AllOn(DriverAccess::RightLegColliders(enemy)));
  EXPECT_FALSE(enemy->SomeBodyPartsAreInsideFloor());
  EXPECT_FALSE(enemy->SomeBodyPartsAreOnDifferentFloors());
  EXPECT_GT(TorsoPosition(enemy).y, 0.5f);
}
