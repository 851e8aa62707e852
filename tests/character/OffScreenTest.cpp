// Off-screen handling: enemies far off screen sleep and wake with a margin between the two, props
// go kinematic off screen, and a character past the play area's edge is removed.
#include <string>

#include "building/EnemyAI.h"
#include "building/WaitUntilPlayerArrives.h"
#include "character/CharacterPhysics.h"
#include "character/DestroyAtEdgeOfScreen.h"
#include "character/FreezeCharacterOffScreen.h"
#include "character/SetKinematicOffScreen.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "presentation/CameraManager.h"
#include "support/DriverTest.h"
#include "support/FreezeCharacterOffScreenAccess.h"

namespace {
class OffScreenTest : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    GameObject::Create("Units")->AddComponent<UnitManager>();
    // No camera on it: the visible rectangle stays as the test sets it.
    _camera = GameObject::Create("Camera")->AddComponent<CameraManager>();
  }
  // The rectangle's bottom `below` units above `p` (so `p` lies that far under the screen).
  void BottomAbove(Vector3 p, float below) { _camera->SetVisibleArea(p.x - 5, p.x + 5, p.y + below, p.y + below + 20); }
  // Runs the next check of the freezer at once.
  static void CheckNow(FreezeCharacterOffScreen* f) {
    FreezeCharacterOffScreenAccess::SetCounter(f, 1.2f);
    Frames(1);
  }
  static bool AllKinematic(CharacterMovement* c) {
    for (const Ref<Rigidbody>& rb : c->GetCharacterPhysics()->Rigidbodies())
      if (rb && !rb->isKinematic()) return false;
    return true;
  }
  CameraManager* _camera = nullptr;
};
}  // namespace

// The sleep margin under the screen is 2.3 units and the wake margin 1.3: in between an enemy
// keeps its state. Asleep its bodies are kinematic and its driver and AI off; awake all is back,
// except the AI of an enemy still waiting for the player.
TEST_F(OffScreenTest, EnemiesSleepFarOffScreenAndWakeCloserWithTheStateKeptBetween) {
  struct Step {
    float below;
    bool frozen;
  };
  const Step steps[] = {{2.0f, false}, {2.5f, true},  {2.0f, true}, {1.4f, true},
                        {1.2f, false}, {2.2f, false}, {3.0f, true}};
  CharacterMovement* enemy = Spawn("Enemy");
  ASSERT_TRUE(enemy);
  auto* ai = enemy->gameObject()->AddComponent<EnemyAI>();
  Frames(FramesFor(1.0f));
  auto* freezer = enemy->GetComponent<FreezeCharacterOffScreen>();
  ASSERT_TRUE(freezer);
  CharacterPhysics* body = enemy->GetCharacterPhysics();
  Frames(1);
  for (const Step& s : steps) {
    SCOPED_TRACE("below by " + std::to_string(s.below));
    BottomAbove(enemy->Torso()->worldCenterOfMass(), s.below);
    CheckNow(freezer);
    EXPECT_EQ(body->IsFrozen(), s.frozen);
    EXPECT_EQ(AllKinematic(enemy), s.frozen);
    EXPECT_EQ(enemy->enabled(), !s.frozen);
    EXPECT_EQ(ai->enabled(), !s.frozen);
  }
  // A frozen enemy that waits for the player wakes with its AI still off.
  BottomAbove(enemy->Torso()->worldCenterOfMass(), 3);
  auto* wait = enemy->gameObject()->AddComponent<WaitUntilPlayerArrives>();
  wait->SetEnabled(false);
  CheckNow(freezer);
  ASSERT_TRUE(body->IsFrozen());
  BottomAbove(enemy->Torso()->worldCenterOfMass(), 0);
  CheckNow(freezer);
  EXPECT_FALSE(body->IsFrozen());
  EXPECT_TRUE(enemy->enabled());
  EXPECT_FALSE(ai->enabled());
}

// Only enemies sleep: a worker or a hero far off screen stays awake.
TEST_F(OffScreenTest, OnlyEnemiesAreFrozen) {
  for (const char* name : {"Worker", "Hero"}) {
    SCOPED_TRACE(name);
    CharacterMovement* c = Standing(name, name[0] == 'W' ? 3.0f : -3.0f);
    ASSERT_TRUE(c);
    auto* freezer = c->gameObject()->GetComponent<FreezeCharacterOffScreen>();
    if (!freezer) freezer = c->gameObject()->AddComponent<FreezeCharacterOffScreen>();
    Frames(1);
    BottomAbove(c->Torso()->worldCenterOfMass(), 10);
    CheckNow(freezer);
    EXPECT_FALSE(c->GetCharacterPhysics()->IsFrozen());
    EXPECT_TRUE(c->enabled());
  }
}

// A prop waits kinematic for its delay, then is kinematic off screen and free on screen; set to
// check only, it leaves its bodies as they are.
TEST_F(OffScreenTest, PropsAreKinematicOffScreenAndFreeOnScreen) {
  GameObject* prop = GameObject::Create("Prop");
  prop->transform()->SetPosition(Vector3(0, 2, 0));
  prop->AddComponent<BoxCollider>()->SetSize(Vector3(0.5f, 0.5f, 0.5f));
  auto* rb = prop->AddComponent<Rigidbody>();
  auto* sleeper = prop->AddComponent<SetKinematicOffScreen>();
  EXPECT_TRUE(rb->isKinematic());
  BottomAbove(prop->transform()->position(), -5);  // well inside the screen
  Frames(FramesFor(0.7f));
  EXPECT_FALSE(rb->isKinematic());
  EXPECT_LT(rb->transform()->position().y, 2);
  BottomAbove(prop->transform()->position(), 2.5f);
  Frames(FramesFor(1.0f));
  EXPECT_TRUE(rb->isKinematic());
  sleeper->SetCheck(true);
  BottomAbove(prop->transform()->position(), -5);
  Frames(FramesFor(1.0f));
  EXPECT_TRUE(rb->isKinematic());
}

// Past the play area's left edge (x below -6 by default) a character is gone within 0.15 s; one
// inside it stays.
TEST_F(OffScreenTest, ACharacterPastTheEdgeIsRemoved) {
  struct Case {
    float x;
    bool removed;
  };
  for (const Case& c : {Case{-6.5f, true}, Case{-5.0f, false}}) {
    SCOPED_TRACE(std::to_string(c.x));
    CharacterMovement* worker = Spawn("Worker", c.x);
    ASSERT_TRUE(worker);
    auto* edge = worker->GetComponent<DestroyAtEdgeOfScreen>();
    ASSERT_TRUE(edge);
    edge->SetXEdge(-6);
    const Ref<GameObject> root(worker->gameObject());
    Frames(FramesFor(0.17f));
    EXPECT_EQ(!root, c.removed);
    if (root) Object::DestroyImmediate(root.get());
  }
}
