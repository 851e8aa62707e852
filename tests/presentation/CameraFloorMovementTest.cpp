// The rig follows the followed floor at its speeds, never drops below the highest elevator reached,
// and drifts sideways only outside its centre zone; the visible rectangle's edges are off screen.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "building/Elevator.h"
#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Health.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "presentation/CameraFloorMovement.h"
#include "presentation/CameraManager.h"
#include "support/AuthoredFields.h"
#include "support/EngineTest.h"

namespace {
// Puts one camera rig through fixed frames of a sixtieth of a second and looks at each movement
// case twice: the first frame gives the speed, several hundred more give the resting place. The
// fixture puts the rig and the camera manager on one object and points the rig at a bare transform
// that the tests move by hand; the two-hero test drops that target so that the rig has to work
// from the units. The rig is shared by a test's cases, so each movement case puts it back first,
// and the climbing test also clears the static highest elevator.
constexpr float kFrame = 1.0f / 60;
// Visible rectangle 10 high: half height 5.
constexpr float kHalfHeight = 5.0f;

class CameraFloorMovementTest : public EngineTest {
 protected:
  CameraFloorMovement* rig = nullptr;
  Transform* followed = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* camera = GameObject::Create("Camera");
    rig = camera->AddComponent<CameraFloorMovement>();
    Author(*rig, "_canFollowHero", true);
    Author(*rig, "_canFollowHeroX", true);
    camera->AddComponent<CameraManager>()->SetVisibleArea(-8, 8, 0, 2 * kHalfHeight);
    followed = GameObject::Create("Followed")->transform();
    rig->SetForceFollowTransform(followed);
  }
  Vector3 Rig() const { return rig->transform()->position(); }
};

// Each resting height is a floor height plus 2.75. The followed y of 7.75 is expected to count as
// the floor at 8 (8 + 2.75 = 10.75), while 2.75 still counts as floor 0. The elevator at 8.5 holds
// the rig at 8 + 2.75; a check offset of -1 takes one floor of 4 off that, giving 6.75.
TEST_F(CameraFloorMovementTest, TheRigClimbsToTheFollowedFloorAtItsSpeedAndStopsAtTheElevatorsFloor) {
  struct Case {
    const char* name;
    float rigY, followY;
    std::optional<float> elevatorY;  // the highest elevator reached
    int checkOffset;
    float speed;   // rig speed in its first frame, in units of _speed (1.5)
    float target;  // where it comes to rest
  };
  // Target: floor height + half height (5) + offset (-2.25).
  const Case cases[] = {
      {"8 below, target below: fast", 10.75f, 2.75f, {}, 0, 4, 2.75f},
      {"within 6 below: steady", 6.0f, 2.0f, {}, 0, 2, 2.75f},
      {"5 above: catches up quickly", 2.75f, 7.75f, {}, 0, 6, 10.75f},
      {"2 above: a little faster", 2.75f, 4.75f, {}, 0, 2, 6.75f},
      {"below the rig, target above", 5.0f, 4.0f, {}, 0, 1, 6.75f},
      {"the elevator's floor holds the rig up", 10.75f, 1.0f, 8.5f, 0, 0, 10.75f},
      {"the check offset lowers the limit by floors", 10.75f, 1.0f, 8.5f, -1, 5.75f, 6.75f},
      {"an elevator below the followed floor changes nothing", 2.75f, 4.75f, 0.0f, 0, 2, 6.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The highest elevator is static, so without this a case with no elevator would still be held
    // up by the one from the case before.
    Elevator::SetHighestElevator(nullptr);
    // Tests whether a height is given, not its value, so the last case's elevator at 0 is still
    // created.
    if (c.elevatorY) {
      GameObject* e = GameObject::Create("Elevator");
      e->transform()->SetPosition(Vector3(0, *c.elevatorY, 0));
      auto* elevator = e->AddComponent<Elevator>();
      Author(*elevator, "_floorCheckOffset", c.checkOffset);
      Elevator::SetHighestElevator(elevator);
    }
    rig->transform()->SetPosition(Vector3(0, c.rigY, -10));
    followed->SetPosition(Vector3(0, c.followY, 0));
    FrameLoop::RunFrame(kFrame);
    const float moved = std::fabs(Rig().y - c.rigY);
    // A first frame at speed 5.75 moves 1.5 x 5.75 / 60 = 0.14375. The exact comparison works
    // because the held-up case uses the same literal, 10.75, for start and target; there the rig
    // must not move at all.
    if (c.rigY != c.target) EXPECT_NEAR(moved, 1.5f * c.speed * kFrame, 1e-4f);
    else EXPECT_FLOAT_EQ(moved, 0.0f);
    for (int i = 0; i < 600; i++) FrameLoop::RunFrame(kFrame);
    EXPECT_NEAR(Rig().y, c.target, 1e-4f);
    EXPECT_FLOAT_EQ(Rig().z, -10);
  }
}

TEST_F(CameraFloorMovementTest, TheRigFollowsXOnlyOutsideTheCentreZoneAndWithinItsLimits) {
  struct Case {
    float heroX, cameraX;
  };
  // The rig starts at x 1, away from every target, so each case has a full first step of 7/60 to
  // measure. The results fit 0.8 of the hero's x: -5 gives -4, while -20 would give -16 and stops
  // at the limit of -15, and 10 would give 8 and stops at 2. At 2.9 the hero is inside the centre
  // zone and the camera returns to 0.
  for (const Case& c : {Case{2.9f, 0}, Case{-20, -15}, Case{10, 2}, Case{-5, -4}}) {
    SCOPED_TRACE(c.heroX);
    rig->transform()->SetPosition(Vector3(1, 2.75f, -10));
    followed->SetPosition(Vector3(c.heroX, 0, 0));
    FrameLoop::RunFrame(kFrame);
    EXPECT_NEAR(std::fabs(Rig().x - 1), 7 * kFrame, 1e-4f) << "at the sideways speed";
    for (int i = 0; i < 300; i++) FrameLoop::RunFrame(kFrame);
    EXPECT_NEAR(Rig().x, c.cameraX, 1e-4f);
  }
}

// With two heroes the first one's x alone would leave the second off screen for good; their middle
// is followed, under the same centre zone and limits, as far as keeps the first hero 1.5 inside the
// view (8 each side here).
TEST_F(CameraFloorMovementTest, TwoHeroesAreFollowedSidewaysByTheirMiddle) {
  GameObject::Create("Units")->AddComponent<UnitManager>();
  rig->SetForceFollowTransform(nullptr);
  auto hero = [](float x) {
    GameObject* g = GameObject::Create("Hero");
    // Kept inactive until the faction and all components are on, so that the hero never runs half
    // built.
    g->SetActive(false);
    g->transform()->SetPosition(Vector3(x, 0, 0));
    g->AddComponent<Unit>()->AssignNewFaction(FactionType::Hero, 0.0f);
    g->AddComponent<Health>();
    g->AddComponent<CharacterMovement>();
    g->SetActive(true);
    return g;
  };
  struct Case {
    const char* name;
    std::vector<float> heroes;
    float cameraX;
  };
  // Heroes are created in list order, so the first number is the first hero. For {0, -12} the
  // middle is -6 and 0.8 of it is -4.8. For {0, -20} that would be -8, but the first hero must
  // stay within 8 - 1.5 = 6.5 of the camera, hence -6.5; for {-20, 0} the same rule gives -20 +
  // 6.5 = -13.5.
  for (const Case& c : {Case{"alone, far left", {-20}, -15}, Case{"the second a little behind", {0, -12}, -4.8f},
                        Case{"the second far behind", {0, -20}, -6.5f}, Case{"the first far behind", {-20, 0}, -13.5f},
                        Case{"both near the middle", {1, 3}, 0}, Case{"the second far right", {0, 30}, 2}}) {
    SCOPED_TRACE(c.name);
    std::vector<GameObject*> made;
    for (float x : c.heroes) made.push_back(hero(x));
    rig->transform()->SetPosition(Vector3(0, 2.75f, -10));
    for (int i = 0; i < 300; i++) FrameLoop::RunFrame(kFrame);
    EXPECT_NEAR(Rig().x, c.cameraX, 1e-3f);
    // The old heroes must be gone before the next case, or they would count towards its middle.
    for (GameObject* g : made) Object::DestroyImmediate(g);
    FrameLoop::RunFrame(kFrame);
  }
}

TEST_F(CameraFloorMovementTest, ThePlayPlaneRectangleExcludesItsOwnEdges) {
  CameraManager* camera = CameraManager::Instance();
  camera->SetVisibleArea(-8, 8, 0, 10);
  struct Case {
    Vector3 p;
    float xBuffer, yBuffer;
    bool onScreen;
  };
  // A positive buffer widens the rectangle, so a point exactly on an edge comes inside with 0.01.
  // A buffer of -8 pulls both sides in to x 0, which leaves nothing strictly between them, so even
  // the centre is off screen.
  const Case cases[] = {
      {{-8, 5, 0}, 0, 0, false},    {{8, 5, 0}, 0, 0, false},         {{0, 0, 0}, 0, 0, false},
      {{0, 10, 0}, 0, 0, false},    {{-7.99f, 0.01f, 0}, 0, 0, true}, {{-8, 5, 0}, 0.01f, 0, true},
      {{0, 10, 0}, 0, 0.01f, true}, {{0, 5, 0}, -8, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(camera->IsOnScreen(c.p, c.xBuffer, c.yBuffer), c.onScreen)
        << c.p.x << "," << c.p.y << " buffers " << c.xBuffer << "," << c.yBuffer;
}
}  // namespace
