// Seated desk work with the game's own fighters and chair templates: a worker that starts seated,
// is rolled in to its desk, types and gets up when hit; a hero that sits down at a chair, types on
// its own and gets up on an attack press.
#include <gtest/gtest.h>

#include <cmath>

#include "building/OfficeChair.h"
#include "building/OfficeTable.h"
#include "building/StartSeated.h"
#include "combat/Damage.h"
#include "combat/Health.h"
#include "engine/assets/Resources.h"
#include "engine/physics/ConfigurableJoint.h"
#include "states/SitOnChairMovementState.h"
#include "support/AuthoredFields.h"
#include "support/DriverTest.h"

namespace {
class DeskWorkTest : public DriverTest {
 protected:
  OfficeChair* chair = nullptr;
  OfficeTable* table = nullptr;

  // The desk template at `x`, its chair pulled out from the slot by `out` along the play depth.
  void PlaceDesk(float x, float out) {
    GameObject* original = Resources::Load<GameObject>("Templates/Props/Desk");
    ASSERT_TRUE(original);
    GameObject* desk = Instantiate(original, Vector3(x, 0, 1.6f), Quaternion::identity);
    table = desk->GetComponent<OfficeTable>();
    chair = desk->GetComponentInChildren<OfficeChair>();
    ASSERT_TRUE(table && chair);
    ASSERT_EQ(chair->Table(), table);
    chair->transform()->SetPosition(table->ChairPosition() - table->ChairForward() * out);
  }
  static SitOnChairMovementState* Seated(const CharacterMovement* c) {
    return dynamic_cast<SitOnChairMovementState*>(c->CurrentMovementState());
  }
  static ConfigurableJoint* SeatJoint(const CharacterMovement* c) {
    return c->Torso()->GetComponent<ConfigurableJoint>();
  }
  static bool DepthFrozen(const CharacterMovement* c) {
    const auto z = static_cast<uint32_t>(RigidbodyConstraints::FreezePositionZ);
    return (static_cast<uint32_t>(c->Torso()->constraints()) & z) == z;
  }
  float SlotDistance() const { return Vector3::Distance(chair->transform()->position(), table->ChairPosition()); }
  static float HandLift(const CharacterMovement* c) {
    return c->LeftHandEnd()->position().y - c->RightHandEnd()->position().y;
  }
};
}  // namespace

TEST_F(DeskWorkTest, AWorkerSitsIsRolledInTypesAndGetsUpWhenHit) {
  PlaceDesk(2.0f, 0.6f);
  CharacterMovement* worker = Spawn("Worker", 2.0f);
  ASSERT_TRUE(worker);
  auto* start = worker->gameObject()->AddComponent<StartSeated>();
  Author(*start, "_chair", chair);
  Author(*start, "_seatedState", Resources::Load<CharacterMovementState>("MovementStates/WorkAtDesk"));
  const float before = SlotDistance();
  Frames(2);
  SitOnChairMovementState* seated = Seated(worker);
  ASSERT_TRUE(seated);
  EXPECT_EQ(worker->SittingOnChair(), chair);
  // Snapped straight into the seat, facing along the chair; no walk up to it.
  EXPECT_EQ(seated->SittingActionCount(), 3);
  ConfigurableJoint* joint = SeatJoint(worker);
  ASSERT_TRUE(joint);
  EXPECT_EQ(joint->connectedBody(), chair->Body());
  EXPECT_EQ(worker->FacingDirection(), 1);

  Frames(FramesFor(3.0f));
  ASSERT_EQ(Seated(worker), seated);
  EXPECT_TRUE(worker->IsBusyWorking());
  EXPECT_LT(SlotDistance(), before - 0.3f) << "the chair rolled in to the desk";
  EXPECT_LT(Vector3::Distance(TorsoPosition(worker), chair->ButtPosition()), 0.6f) << "the worker rides the seat";
  EXPECT_GT(TorsoPosition(worker).z, 0.3f);

  // Typing: a held direction raises that hand, and it comes back down once released.
  CharacterInput* input = worker->Input();
  const float rest = HandLift(worker);
  input->left = true;
  Frames(FramesFor(0.15f));
  input->left = false;
  EXPECT_GT(HandLift(worker), rest + 0.05f) << "the left hand is up";
  EXPECT_NEAR(seated->LeftDownTime(), 0.15f, 0.05f);
  Frames(FramesFor(0.6f));
  EXPECT_LT(HandLift(worker), rest + 0.1f) << "and back down";

  Damage hit(nullptr, 0.5f, DamageType::Melee, worker->Torso(), TorsoPosition(worker), Vector3(-3, 0, 0), nullptr, 0.0f,
             nullptr);
  worker->GetHealth()->TakeDamage(hit);
  Frames(2);
  EXPECT_FALSE(Seated(worker)) << "the hit got the worker out of the chair";
  EXPECT_FALSE(SeatJoint(worker));
  EXPECT_FALSE(worker->IsBusyWorking());
  EXPECT_TRUE(DepthFrozen(worker));
  EXPECT_NEAR(worker->Torso()->transform()->position().z, 0.0f, 0.05f);
}

TEST_F(DeskWorkTest, AHeroSitsDownTypesWithEachHandInTurnAndGetsUpOnAnAttack) {
  PlaceDesk(1.0f, 0.4f);
  CharacterMovement* hero = Standing("Hero", 0.6f);
  ASSERT_TRUE(hero);
  Key(KeyCode::C, true);
  Frames(3);
  Key(KeyCode::C, false);
  SitOnChairMovementState* seated = Seated(hero);
  ASSERT_TRUE(seated) << "a melee press beside a free chair sits down";
  Frames(FramesFor(1.0f));
  ASSERT_EQ(Seated(hero), seated);
  EXPECT_EQ(seated->SittingActionCount(), 3) << "the sit-down animation seated the hero";
  ASSERT_TRUE(SeatJoint(hero));
  EXPECT_LT(Vector3::Distance(TorsoPosition(hero), chair->ButtPosition()), 0.6f);

  // Each hand in turn: the hand whose turn it is stands higher than the other.
  float leftTurn = 0.0f, rightTurn = 0.0f;
  int leftFrames = 0, rightFrames = 0;
  for (int i = 0; i < FramesFor(2.0f); i++) {
    Frames(1);
    if (seated->isLeft == seated->isRight) continue;
    (seated->isLeft ? leftTurn : rightTurn) += HandLift(hero);
    (seated->isLeft ? leftFrames : rightFrames)++;
  }
  ASSERT_GT(leftFrames, 10);
  ASSERT_GT(rightFrames, 10);
  EXPECT_GT(leftTurn / static_cast<float>(leftFrames), rightTurn / static_cast<float>(rightFrames) + 0.05f);

  Key(KeyCode::Space, true);
  Frames(3);
  Key(KeyCode::Space, false);
  ASSERT_EQ(Seated(hero), seated);
  EXPECT_TRUE(seated->IsExiting());
  Frames(1);
  EXPECT_FALSE(SeatJoint(hero)) << "the joint goes as the hero gets up";
  Frames(FramesFor(0.5f));
  EXPECT_FALSE(Seated(hero));
  EXPECT_NEAR(hero->Torso()->transform()->position().z, 0.0f, 0.05f);
  EXPECT_TRUE(DepthFrozen(hero));
}

// A chair with a worker in it is not free: a melee press beside it leaves the hero standing, and
// once a hit has got the worker out of it the same press sits the hero down.
TEST_F(DeskWorkTest, AHeroSitsOnlyOnAChairNobodySitsOn) {
  PlaceDesk(1.0f, 0.4f);
  CharacterMovement* worker = Spawn("Worker", 1.0f);
  ASSERT_TRUE(worker);
  auto* start = worker->gameObject()->AddComponent<StartSeated>();
  Author(*start, "_chair", chair);
  Author(*start, "_seatedState", Resources::Load<CharacterMovementState>("MovementStates/WorkAtDesk"));
  Frames(2);
  ASSERT_TRUE(Seated(worker));
  EXPECT_EQ(chair->Sitter(), worker);
  CharacterMovement* hero = Standing("Hero", 0.6f);
  ASSERT_TRUE(hero);
  Key(KeyCode::C, true);
  Frames(3);
  Key(KeyCode::C, false);
  EXPECT_FALSE(Seated(hero)) << "the worker's chair is taken";
  EXPECT_TRUE(Seated(worker));

  Damage hit(nullptr, 0.5f, DamageType::Melee, worker->Torso(), TorsoPosition(worker), Vector3(3, 0, 0), nullptr, 0.0f,
             nullptr);
  worker->GetHealth()->TakeDamage(hit);
  Frames(2);
  ASSERT_FALSE(Seated(worker));
  EXPECT_FALSE(chair->Sitter()) << "getting up frees the chair";
  Key(KeyCode::C, true);
  Frames(3);
  Key(KeyCode::C, false);
  EXPECT_TRUE(Seated(hero)) << "a free chair is sat on";
  EXPECT_EQ(chair->Sitter(), hero);
}

// A worker placed without its chair finds the one just ahead of it with the same probe layer the
// hero's sit-down uses, stays at work through seconds of idling, and gets up only when hit.
TEST_F(DeskWorkTest, AWorkerThatStartsSeatedFindsItsChairAndStaysUntilHit) {
  GameObject* original = Resources::Load<GameObject>("Templates/Props/OfficeChair");
  ASSERT_TRUE(original);
  GameObject* chairObject = Instantiate(original, Vector3(1.0f, 0, 1.4f), Quaternion::identity);
  chair = chairObject->GetComponent<OfficeChair>();
  CharacterMovement* worker = Spawn("Worker", 1.0f);
  ASSERT_TRUE(worker);
  auto* start = worker->gameObject()->AddComponent<StartSeated>();
  Author(*start, "_seatedState", Resources::Load<CharacterMovementState>("MovementStates/WorkAtDesk"));
  Frames(2);
  ASSERT_TRUE(Seated(worker)) << "the chair ahead was found";
  EXPECT_EQ(worker->SittingOnChair(), chair);

  Frames(FramesFor(4.0f));
  EXPECT_TRUE(Seated(worker)) << "nothing disturbed it";
  EXPECT_LT(Vector3::Distance(TorsoPosition(worker), chair->ButtPosition()), 0.6f);

  Damage hit(nullptr, 0.5f, DamageType::Melee, worker->Torso(), TorsoPosition(worker), Vector3(3, 0, 0), nullptr, 0.0f,
             nullptr);
  worker->GetHealth()->TakeDamage(hit);
  Frames(2);
  EXPECT_FALSE(Seated(worker));
}

// Two workers that start seated and find the same chair ahead of them: the first takes it, the
// second stays standing, and still stands once the first has been hit out of it.
TEST_F(DeskWorkTest, AWorkerStartsSeatedOnlyInAChairNobodyHasTaken) {
  PlaceDesk(1.0f, 0.0f);  // in its slot, within reach of the probe ahead of a worker
  const Vector3 seat = chair->transform()->position();
  CharacterMovement* workers[2] = {Spawn("Worker", seat.x), Spawn("Worker", seat.x + 0.1f)};
  for (CharacterMovement* w : workers) {
    ASSERT_TRUE(w);
    auto* start = w->gameObject()->AddComponent<StartSeated>();
    Author(*start, "_seatedState", Resources::Load<CharacterMovementState>("MovementStates/WorkAtDesk"));
  }
  Frames(2);
  ASSERT_TRUE(chair->Sitter()) << "the probe found the chair ahead";
  CharacterMovement* first = chair->Sitter();
  CharacterMovement* second = first == workers[0] ? workers[1] : workers[0];
  EXPECT_TRUE(Seated(first));
  EXPECT_FALSE(Seated(second)) << "the chair was taken";
  EXPECT_NE(second->SittingOnChair(), chair);

  Damage hit(nullptr, 0.5f, DamageType::Melee, first->Torso(), TorsoPosition(first), Vector3(3, 0, 0), nullptr, 0.0f,
             nullptr);
  first->GetHealth()->TakeDamage(hit);
  Frames(FramesFor(0.5f));
  EXPECT_FALSE(Seated(first));
  EXPECT_FALSE(Seated(second)) << "a worker sits down only as the scene begins";
}
