/*
 * Plays the choke, the choking state and the projectile state on live fighters, and checks who is
 * grabbed, how victims are let go and what is restored afterwards. A state plays as a copy of its
 * asset, so the tests set fields on the asset before PlayMovementState and read results from the
 * fighter's current state. The strangling and launching routines are started directly on a
 * hand-made victim record, without the move playing. Time passes only through Frames, or through
 * the step handed to RunState.
 */
#include <gtest/gtest.h>

#include <memory>

#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "character/Unit.h"
#include "combat/DamageData.h"
#include "combat/Health.h"
#include "core/routines/CoroutineUtils.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "states/ChokingMovementState.h"
#include "states/ForceChokeMovementState.h"
#include "states/HumanProjectileMovementState.h"
#include "support/HeroStateTest.h"

namespace {
class ForceChokeTest : public HeroStateTest {
 protected:
  // A choke that only time ends (no input handling), with a choking state that never falls over.
  ForceChokeMovementState* Choke(int count) {
    auto* choke = Held<ForceChokeMovementState>("Choke");
    choke->chokeCount = count;
    auto* choking = Held<ChokingMovementState>("Choking");
    choking->chanceToFallOver = 0.0f;
    // Five seconds outlasts the grab test, so there a fighter that isn't choking was never
    // grabbed, rather than grabbed and already recovered.
    choking->duration = 5.0f;
    choke->chokingMovementState = Ref<CharacterMovementState>(choking);
    return choke;
  }
  // Gives null once a state of another type has taken over, so look it up again after running
  // frames instead of keeping the pointer.
  ForceChokeMovementState* Running() const {
    return dynamic_cast<ForceChokeMovementState*>(hero->CurrentMovementState());
  }
  static bool IsChoking(const CharacterMovement* c) {
    return dynamic_cast<ChokingMovementState*>(c->CurrentMovementState()) != nullptr;
  }
  // The three lists run in parallel: index i in each describes the same victim, so entries must be
  // added together. The record is shared because the routine changes it while the test still needs
  // to read it.
  static std::shared_ptr<ChokeVictims> Hold(const std::vector<CharacterMovement*>& who) {
    auto v = std::make_shared<ChokeVictims>();
    for (CharacterMovement* c : who) {
      v->units.emplace_back(c->GetUnit());
      v->positions.push_back(c->GetUnit()->X());
      v->durations.push_back(0.0f);
    }
    return v;
  }
};
}  // namespace

// The grab takes the nearest enemy ahead; the next ones follow one per 0.1 s while the count
// allows, nearest first, and an enemy behind the choker is never a candidate.
TEST_F(ForceChokeTest, GrabTakesNearestAheadThenOnePerTenthOfASecond) {
  // Spawned out of distance order, so taking enemies in creation order would fail: the expected
  // picks stand at 2, 3 and 4, and the first one created, at 5, is left over.
  CharacterMovement* far = Standing("Enemy", 5.0f);
  CharacterMovement* near = Standing("Enemy", 2.0f);
  CharacterMovement* mid = Standing("Enemy", 3.0f);
  CharacterMovement* further = Standing("Enemy", 4.0f);
  CharacterMovement* behind = Standing("Enemy", -2.0f);
  ASSERT_TRUE(far && near && mid && further && behind);
  hero->ForceFacingDirection(1);
  ASSERT_TRUE(hero->PlayMovementState(Choke(3), true));
  hero->PerformAction(nullptr);
  ASSERT_EQ(Running()->Victims().units.size(), 1u);
  EXPECT_EQ(Running()->Victims().units[0].get(), near->GetUnit());
  // Measured after the grab but before any frame, so the rise checked below comes from the frames
  // that follow.
  const float startY = TorsoPosition(near).y;
  // At one grab per 0.1 s the second and third victims are held after about 0.2 s. The rest of the
  // wait leaves time for a fourth, which shows that the count stops it.
  Frames(FramesFor(0.5f));
  ASSERT_TRUE(Running());
  const ChokeVictims& v = Running()->Victims();
  ASSERT_EQ(v.units.size(), 3u);
  EXPECT_EQ(v.units[1].get(), mid->GetUnit());
  EXPECT_EQ(v.units[2].get(), further->GetUnit());
  EXPECT_TRUE(IsChoking(near) && IsChoking(mid) && IsChoking(further));
  EXPECT_FALSE(IsChoking(far));
  EXPECT_FALSE(IsChoking(behind));
  EXPECT_GT(TorsoPosition(near).y, startY + 0.5f) << "the victim is lifted";
}

// Enemies farther than `range` from the right arm in x are left alone.
TEST_F(ForceChokeTest, RangeLimitsTheCandidates) {
  CharacterMovement* enemy = Standing("Enemy", 4.0f);
  ASSERT_TRUE(enemy);
  hero->ForceFacingDirection(1);
  auto* choke = Choke(1);
  choke->range = 1.0f;
  ASSERT_TRUE(hero->PlayMovementState(choke, true));
  hero->PerformAction(nullptr);
  // The count allows one victim and the enemy is ahead, so only the range can have kept the list
  // empty.
  EXPECT_TRUE(Running()->Victims().units.empty());
  EXPECT_FALSE(IsChoking(enemy));
}

TEST_F(ForceChokeTest, ThrowDirectionFromHeldDirections) {
  struct Case {
    const char* what;
    int facing;
    bool left, right, up, down;
    Vector3 expected;
  };
  // The lift is 0.33 on y: down gives -1 + 0.33 = -0.67, while up stays 1 rather than 1.33. The
  // third and fourth rows hold a direction without left or right, or against the facing, and the
  // held direction wins. The result isn't normalised, as (1, 0.33) is longer than 1.
  const Case cases[] = {
      {"none held: forward and up", -1, false, false, false, false, Vector3(-1, 0.33f, 0)},
      {"up is kept as it is", 1, false, false, true, false, Vector3(0, 1, 0)},
      {"down gets the lift", 1, false, false, false, true, Vector3(0, -0.67f, 0)},
      {"right gets the lift", -1, false, true, false, false, Vector3(1, 0.33f, 0)},
  };
  for (const Case& c : cases) {
    const Vector3 d = ForceChokeMovementState::ThrowDirection(c.facing, c.left, c.right, c.up, c.down);
    EXPECT_NEAR(d.x, c.expected.x, 1e-5f) << c.what;
    EXPECT_NEAR(d.y, c.expected.y, 1e-5f) << c.what;
    EXPECT_NEAR(d.z, c.expected.z, 1e-5f) << c.what;
  }
}

// Choking ends once its time is up: it gets up when lying on the ground with a get-up state, and
// otherwise ends rather than lingering.
TEST_F(ForceChokeTest, ChokingEndsOnceWhenItsTimeIsUp) {
  struct Case {
    const char* what;
    bool withGetUp;
    bool lying;
    bool expectGetUp;
  };
  const Case cases[] = {
      {"lying with a get-up state", true, true, true},
      {"upright with a get-up state", true, false, false},
      {"lying without a get-up state", false, true, false},
  };
  for (const Case& c : cases) {
    Reset(0.008f);
    CharacterMovement* enemy = Standing("Enemy");
    ASSERT_TRUE(enemy);
    auto* choking = Held<ChokingMovementState>("Choking");
    choking->duration = 0.1f;
    choking->chanceToFallOver = 0.0f;
    auto* getUp = State<CharacterMovementState>("GetUpFromChoke");
    if (c.withGetUp) choking->getUpState = Ref<CharacterMovementState>(getUp);
    ASSERT_TRUE(enemy->PlayMovementState(choking, true));
    // The playing copy keeps its own running time, so the step below has to go to it and not to
    // the asset.
    auto* copy = dynamic_cast<ChokingMovementState*>(enemy->CurrentMovementState());
    ASSERT_TRUE(copy);
    if (c.lying) {
      Transform* t = enemy->Torso()->transform();
      // Lowers the torso and rolls it a quarter turn, so its up axis points sideways. No frame
      // runs before the state is stepped, so physics can't disturb the pose.
      t->SetPosition(Vector3(t->position().x, 0.25f, 0));
      t->SetRotation(Quaternion::Euler(0, 0, 90));
    }
    // One step of 0.2 s passes the 0.1 s duration at once, so the choice between getting up and
    // ending is made within this call.
    copy->RunState(*enemy, *enemy->Input(), *enemy->GetCharacterPhysics(), 0.2f);
    CharacterMovementState* now = enemy->CurrentMovementState();
    EXPECT_FALSE(IsChoking(enemy)) << c.what;
    // The current state may be null when choking simply ends. Identity leads from a playing copy
    // back to its asset, which is why it is compared with getUp instead of the pointer itself.
    EXPECT_EQ(now && now->Identity() == getUp, c.expectGetUp) << c.what;
  }
}

// Run by the frame loop, a choking victim hands back control after its time and its animation
// speed returns to normal.
TEST_F(ForceChokeTest, ChokingVictimRecoversAfterItsDuration) {
  CharacterMovement* enemy = Standing("Enemy");
  ASSERT_TRUE(enemy);
  auto* choking = Held<ChokingMovementState>("Choking");
  choking->duration = 0.3f;
  choking->chanceToFallOver = 0.0f;
  ASSERT_TRUE(enemy->PlayMovementState(choking, true));
  Frames(FramesFor(0.6f));
  EXPECT_FALSE(IsChoking(enemy));
  EXPECT_FLOAT_EQ(enemy->GetCharacterPhysics()->GetAnimator()->speed(), 1.0f);
}

// The strangling routine outlives the move; a victim destroyed meanwhile is skipped and the other
// still takes the final hit.
TEST_F(ForceChokeTest, StranglingRoutineSkipsADestroyedVictim) {
  CharacterMovement* a = Standing("Enemy", 2.0f);
  CharacterMovement* b = Standing("Enemy", 3.0f);
  ASSERT_TRUE(a && b);
  auto* damage = ScriptableObject::CreateInstance<DamageData>();
  damage->isHeroDamage = false;
  const float hpBefore = b->GetHealth()->NormalizedHealth();
  auto victims = Hold({a, b});
  // Compared with the count at the end, so routines that were already running don't matter.
  const size_t routinesBefore = Routines::RunningCount();
  CoroutineUtils::StartCoroutine(ForceChokeMovementState::ContinueStranglingRoutine(
      Ref<CharacterMovement>(hero), victims, 0.3f, 1.5f, Ref<DamageData>(damage), nullptr));
  // Lets the routine get under way with both victims in its record before one of them disappears.
  Frames(2);
  Object::DestroyImmediate(a->gameObject());
  Frames(FramesFor(0.6f));
  EXPECT_EQ(Routines::RunningCount(), routinesBefore);
  EXPECT_LT(b->GetHealth()->NormalizedHealth(), hpBefore);
}

// A choker destroyed while its victims are still held lets them fall and its routines end.
TEST_F(ForceChokeTest, RoutinesDropTheVictimsWhenTheChokerIsDestroyed) {
  for (bool launch : {false, true}) {
    // The reset clears the scene, so the unit manager and the fighters are made again for each
    // pass, and a local choker is used in place of the fixture's hero.
    Reset(0.008f);
    GameObject* game = GameObject::Create("Game");
    game->AddComponent<UnitManager>();
    CharacterMovement* choker = Standing("Hero");
    CharacterMovement* a = Standing("Enemy", 2.0f);
    CharacterMovement* b = Standing("Enemy", 3.0f);
    ASSERT_TRUE(choker && a && b);
    auto* choking = Held<ChokingMovementState>("Choking");
    choking->duration = 5.0f;
    choking->chanceToFallOver = 0.0f;
    // The victims really are put into the choking state here, so that their release can be seen.
    // Its 5 s can't run out during the few frames below.
    for (CharacterMovement* c : {a, b}) ASSERT_TRUE(c->PlayMovementState(choking, true));
    auto victims = Hold({a, b});
    const size_t routinesBefore = Routines::RunningCount();
    // The routine gets a Ref, which can tell that its object was destroyed; a raw pointer would be
    // left dangling.
    Ref<CharacterMovement> ref(choker);
    if (launch)
      CoroutineUtils::StartCoroutine(ForceChokeMovementState::LaunchGrabbedCharacters(
          ref, victims, Ref<CharacterMovementState>(), Vector3(1, 0.33f, 0), 1.5f, 5.0f, Ref<DamageData>(), nullptr));
    else
      CoroutineUtils::StartCoroutine(
          ForceChokeMovementState::ContinueStranglingRoutine(ref, victims, 3.0f, 1.5f, Ref<DamageData>(), nullptr));
    Frames(2);
    Object::DestroyImmediate(choker->gameObject());
    // Only five frames run in all, far less than the 3 s given to the strangling routine, so it
    // ends because the choker is gone and not because its time is up.
    Frames(3);
    EXPECT_EQ(Routines::RunningCount(), routinesBefore) << launch;
    EXPECT_TRUE(victims->units.empty()) << launch;
    EXPECT_FALSE(IsChoking(a)) << launch;
  }
}

// A projectile replaced before its dive gets its gravity back.
TEST_F(ForceChokeTest, ProjectileReplacedBeforeItsDiveRestoresGravity) {
  CharacterMovement* enemy = Standing("Enemy", 3.0f);
  ASSERT_TRUE(enemy);
  auto* projectile = Held<HumanProjectileMovementState>("Projectile");
  // This value must not reach the playing copy: 8 x 0.2 s would be a rise of about 1.6, over the
  // upper bound below, while the default gives about 1.0, between the two bounds.
  projectile->riseSpeed = 8.0f;
  ASSERT_TRUE(enemy->PlayMovementState(projectile, true));
  const float y0 = TorsoPosition(enemy).y;
  Frames(FramesFor(0.2f));
  // Gravity has to be off at this point, or finding it on after the replacement would prove
  // nothing.
  for (const Ref<Rigidbody>& b : enemy->AllRigidbodies())
    if (b) {
      ASSERT_FALSE(b->useGravity());
    }
  // Rises at the default speed whatever the asset says: about 5 x 0.2 s.
  EXPECT_LT(TorsoPosition(enemy).y - y0, 1.3f);
  EXPECT_GT(TorsoPosition(enemy).y - y0, 0.6f);
  // No frame runs between this call and the check, so gravity must come back on every body as part
  // of the replacement itself, without waiting for the dive.
  ASSERT_TRUE(enemy->PlayMovementState(State<CharacterMovementState>("Other"), true));
  for (const Ref<Rigidbody>& b : enemy->AllRigidbodies())
    if (b) {
      EXPECT_TRUE(b->useGravity()) << b->name();
    }
}
