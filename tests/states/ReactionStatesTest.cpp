// The reaction states with the game's own assets on real fighters: which reaction a hit plays, a
// knocked-down fighter getting up, a dead one staying down until its corpse goes, and a state whose
// clip is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "character/CharacterPhysics.h"
#include "character/LegCorrection.h"
#include "combat/Damage.h"
#include "combat/DamageData.h"
#include "combat/Health.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/base/Debug.h"
#include "engine/math/Quaternion.h"
#include "states/GetUpMovementState.h"
#include "states/TemporaryMovementState.h"
#include "support/DriverAccess.h"
#include "support/DriverTest.h"

namespace {
class ReactionStatesTest : public DriverTest {
 protected:
  CharacterMovement* enemy = nullptr;
  void SetUp() override {
    DriverTest::SetUp();
    enemy = Standing("Enemy");
    ASSERT_TRUE(enemy);
  }

  // Lays the fighter flat and still, face down or on its back: a quarter turn about z tips the chest
  // (local +x) down or up.
  static void LayDown(CharacterMovement* c, bool faceDown) {
    const Quaternion lie = Quaternion::Euler(0, 0, faceDown ? -90.0f : 90.0f);
    c->GetCharacterPhysics()->TeleportToPosition(lie, Vector3(c->Torso()->worldCenterOfMass().x, 0.25f, 0), true);
  }
  static float TorsoHeight(const CharacterMovement* c) { return TorsoPosition(c).y; }
  // Over the next seconds the fighter lies flat, plays its get-up and ends standing and idle.
  void KnockedFlatAndUp(CharacterMovement* c);
};
}  // namespace

// What a surviving hit plays on an enemy, and the stun it leaves.
TEST_F(ReactionStatesTest, AHurtPlaysTheReactionOfTheHit) {
  Ref<DamageData> special(ScriptableObject::CreateInstance<DamageData>());
  special->special = true;
  struct Case {
    const char* what;
    DamageType type;
    Vector3 velocity;
    bool atGroin;
    bool onHead;
    bool mustStun;
    DamageData* data;
    const char* state;
    float stun;
  };
  const float s = DriverAccess::StunOnDamageTaken(enemy);
  const Case cases[] = {
      {"a punch from the front", DamageType::Melee, Vector3(-3, 0, 0), false, false, false, nullptr, "Staggered", s},
      {"a punch from behind", DamageType::Melee, Vector3(3, 0, 0), false, false, false, nullptr, "Staggered", s},
      {"an uppercut", DamageType::Melee, Vector3(-1, 5, 0), false, false, false, nullptr, "Tumbling", s},
      {"a stunning blow", DamageType::Melee, Vector3(-3, 0, 0), false, false, true, nullptr, "Stunned", s},
      {"a blow to the groin", DamageType::Melee, Vector3(-2, 0, 0), true, false, true, nullptr, "GroinPain", s},
      {"a tap on the head", DamageType::Melee, Vector3(-1, 0, 0), false, true, false, nullptr, "HeadHurt", s + 1},
      {"a blow to the head", DamageType::Melee, Vector3(-3, 0, 0), false, true, false, nullptr, "StaggeredHeadHurt",
       s + 1},
      {"a slap", DamageType::Slap, Vector3(-2, 0, 0), false, false, false, nullptr, "SlapSpin", s + 0.3f},
      {"a special slap", DamageType::Slap, Vector3(-2, 0, 0), false, false, false, special.get(), "SlapParade",
       s + 0.3f},
      {"a shove", DamageType::Force, Vector3(-2, 0, 0), false, false, true, nullptr, "TumblePanic", s + 0.4f},
  };
  for (const Case& c : cases) {
    Reset(0.008f);
    enemy = Standing("Enemy");
    ASSERT_TRUE(enemy);
    Rigidbody* torso = enemy->Torso();
    const Vector3 centre = torso->worldCenterOfMass();
    // The groin is measured from the torso's centre; elsewhere the hit lands high on the chest.
    const Vector3 point = c.atGroin ? centre + Vector3(0.1f, 0, 0) : centre + Vector3(0.15f, 0.6f, 0);
    Rigidbody* hitBody = c.onHead ? enemy->Head() : torso;
    Damage d(nullptr, 0.0f, c.type, hitBody, point, c.velocity, nullptr, 0.0f, c.data);
    enemy->Hurt(d, c.mustStun);
    EXPECT_EQ(StateName(enemy), c.state) << c.what;
    EXPECT_NEAR(DriverAccess::StunTime(enemy), c.stun, 1e-4f) << c.what;
  }
}

// Lying face down or on the back, the get-up picks its side, plays it, and the fighter stands
// again within its clip's time, then stays standing. The hero too: its torso, held upright while
// it stands, turns freely while it lies and gets up.
TEST_F(ReactionStatesTest, AKnockedDownFighterGetsUpFromEitherSide) {
  for (const char* fighter : {"Enemy", "Hero"})
    for (bool faceDown : {true, false}) {
      SCOPED_TRACE(testing::Message() << fighter << (faceDown ? " face down" : " on the back"));
      Reset(0.008f);
      CharacterMovement* c = Standing(fighter);
      ASSERT_TRUE(c);
      LayDown(c, faceDown);
      ASSERT_TRUE(c->PlayMovementState(c->GetUpState().get(), true));
      auto* getUp = dynamic_cast<GetUpMovementState*>(c->CurrentMovementState());
      ASSERT_TRUE(getUp);
      EXPECT_EQ(getUp->gettingUpFromFront, faceDown);
      EXPECT_EQ(getUp->gettingUpFromBack, !faceDown);
      EXPECT_LT(TorsoUp(c), 0.3f) << "entering the get-up leaves the body lying";
      const float clip = c->GetCharacterPhysics()->GetAnimator()->GetCurrentStateInfo(0).length;
      EXPECT_GT(clip, 0.5f);
      const float took = SecondsIn(c, "GetUp", clip + 0.5f);
      EXPECT_LE(took, clip + 0.1f);
      Frames(FramesFor(1.0f));
      EXPECT_TRUE(IsStanding(c)) << "up " << TorsoUp(c) << ", height " << TorsoHeight(c);
      EXPECT_TRUE(IsFinite(TorsoPosition(c)));
    }
}

// The whole road of a knock-down, by an uppercut that sends the fighter tumbling and by a blow
// that takes its feet away: it lands flat, gets up by itself and stands again, hero and enemy alike.
TEST_F(ReactionStatesTest, AFighterKnockedFlatGetsUpByItself) {
  for (const char* fighter : {"Enemy", "Hero"})
    for (bool tumble : {true, false}) {
      SCOPED_TRACE(testing::Message() << fighter << (tumble ? " tumbled" : " fell over"));
      Reset(0.008f);
      CharacterMovement* c = Standing(fighter);
      ASSERT_TRUE(c);
      Rigidbody* torso = c->Torso();
      Damage d(nullptr, 0.0f, DamageType::Melee, torso, torso->worldCenterOfMass() + Vector3(0.1f, 0.6f, 0),
               Vector3(-4, 5, 0), nullptr, 0.0f, nullptr);
      if (tumble) c->Hurt(d, false);
      else c->TumbleFromStanding();
      KnockedFlatAndUp(c);
    }
}

// A shove without a hit: one that leaves the fighter within reach of its spot is taken on its feet
// and it stays up; one that carries it off its spot knocks it over, and it gets up again. A hero
// running into an idle enemy shoves it over within a step or two instead of sliding it along.
TEST_F(ReactionStatesTest, AShovedFighterKeepsItsFeetOrFallsOverAndGetsUp) {
  // Speed given to the whole body in every frame of a half-second push.
  for (const float shove : {0.1f, 1.5f}) {
    SCOPED_TRACE(shove);
    Reset(0.008f);
    enemy = Standing("Enemy");
    ASSERT_TRUE(enemy);
    ASSERT_TRUE(enemy->GetCharacterPhysics()->GetLegCorrection()->enabled()) << "standing still corrects the legs";
    const float spot = TorsoPosition(enemy).x;
    bool fell = false;
    for (int i = 0; i < FramesFor(0.5f) && !fell; i++) {
      enemy->AddVelocityToAllBodies(Vector3(shove, 0, 0));
      Frames(1);
      fell = StateName(enemy) == "FallOver";
    }
    if (shove < 1.0f) {
      EXPECT_FALSE(fell);
      Frames(FramesFor(2.0f));
      EXPECT_TRUE(IsStanding(enemy));
      EXPECT_TRUE(enemy->IsIdle()) << StateName(enemy);
      EXPECT_NEAR(TorsoPosition(enemy).x, spot, 0.3f) << "pulled back over its spot";
    } else {
      EXPECT_TRUE(fell);
      EXPECT_LT(TorsoPosition(enemy).x, spot + 1.2f);
      KnockedFlatAndUp(enemy);
    }
  }
  Reset(0.008f);
  enemy = Standing("Enemy", 2.0f);
  CharacterMovement* hero = Standing("Hero", 0.0f);
  ASSERT_TRUE(enemy && hero);
  Key(KeyCode::D, true);
  bool fell = false;
  for (int i = 0; i < FramesFor(2.0f) && !fell; i++) {
    Frames(1);
    fell = StateName(enemy) == "FallOver";
  }
  Key(KeyCode::D, false);
  EXPECT_TRUE(fell) << "the shoved enemy went over";
  EXPECT_LT(TorsoPosition(enemy).x, 3.2f) << "within a step or two of where it stood";
}

// A push too small to knock the fighter over is taken with steps: a foot comes off the floor and
// swings, the fighter stays up and comes back over its spot, rather than sliding on straight legs.
// The harder push carries the torso over half a metre from where it stood: the stepped foot has
// caught it, so it is not knocked over for leaving its spot.
TEST_F(ReactionStatesTest, APushTakenOnItsFeetIsTakenWithSteps) {
  struct Case {
    float shove, lift;
  };
  for (const Case k : {Case{2.5f, 0.05f}, Case{4.0f, 0.04f}}) {
    SCOPED_TRACE(k.shove);
    Reset(0.008f);
    enemy = Standing("Enemy");
    ASSERT_TRUE(enemy);
    LegCorrection* legs = enemy->GetCharacterPhysics()->GetLegCorrection();
    ASSERT_TRUE(legs && legs->enabled());
    const float spot = TorsoPosition(enemy).x;
    auto feetHeight = [this] {
      return std::max(enemy->LeftFootEnd()->position().y, enemy->RightFootEnd()->position().y);
    };
    const float resting = feetHeight();
    enemy->AddVelocityToAllBodies(Vector3(k.shove, 0, 0));
    float lifted = 0;
    bool fell = false;
    for (int i = 0; i < FramesFor(1.0f); i++) {
      Frames(1);
      lifted = std::max(lifted, feetHeight() - resting);
      fell = fell || StateName(enemy) == "FallOver";
    }
    EXPECT_FALSE(fell);
    EXPECT_GE(legs->Steps(), 1);
    EXPECT_GT(lifted, k.lift) << "a foot left the floor";
    Frames(FramesFor(2.0f));
    EXPECT_LT(legs->SteppingLeg(), 0) << "the steps ended";
    EXPECT_TRUE(IsStanding(enemy));
    EXPECT_NEAR(TorsoPosition(enemy).x, spot, 0.3f);
  }
}

// Moved away by a teleport, a standing fighter keeps its feet at its new spot.
TEST_F(ReactionStatesTest, ATeleportedFighterStandsAtItsNewSpot) {
  enemy->GetCharacterPhysics()->TeleportPosition(Vector3(3, 0, 0), true);
  Frames(FramesFor(1.5f));
  EXPECT_TRUE(enemy->IsIdle()) << StateName(enemy);
  EXPECT_TRUE(IsStanding(enemy));
  EXPECT_NEAR(TorsoPosition(enemy).x, 3.0f, 0.3f);
}

void ReactionStatesTest::KnockedFlatAndUp(CharacterMovement* c) {
  float lowest = 1.0f;
  bool gotUp = false;
  for (int i = 0; i < FramesFor(5.0f) && !(gotUp && IsStanding(c) && c->IsIdle()); i++) {
    Frames(1);
    lowest = std::min(lowest, TorsoUp(c));
    gotUp = gotUp || StateName(c) == "GetUp";
  }
  EXPECT_LT(lowest, 0.5f) << "knocked flat";
  EXPECT_TRUE(gotUp);
  EXPECT_TRUE(IsStanding(c)) << "up " << TorsoUp(c) << ", height " << TorsoHeight(c);
}

// A killed fighter plays its death, goes limp and stays on the ground; its corpse is removed once
// it has lain still for its time.
TEST_F(ReactionStatesTest, ADeadFighterStaysDownAndIsRemoved) {
  Ref<GameObject> body(enemy->gameObject());
  Damage d(nullptr, 100.0f, DamageType::Melee, enemy->Torso(), TorsoPosition(enemy), Vector3(-2, 0, 0), nullptr, 0.0f,
           nullptr);
  enemy->GetHealth()->TakeDamage(d);
  ASSERT_FALSE(enemy->IsAlive());
  EXPECT_EQ(StateName(enemy), "Death");
  Frames(FramesFor(2.0f));
  EXPECT_EQ(StateName(enemy), "Death");
  EXPECT_LT(TorsoHeight(enemy), 0.5f) << "collapsed";
  Frames(FramesFor(1.5f));
  ASSERT_TRUE(body);
  EXPECT_LT(TorsoHeight(enemy), 0.5f) << "stays down";
  EXPECT_TRUE(IsFinite(TorsoPosition(enemy)));
  Frames(FramesFor(2.5f));
  EXPECT_FALSE(body) << "the corpse is removed";
}

// A state naming an animator state the controller lacks: one log line however often it plays, the
// skeleton holds the pose it had (the last clip neither runs on nor fires its events), and the state
// still ends by its own timer; a get-up, which has no timer, ends too.
TEST_F(ReactionStatesTest, AMissingClipHoldsThePoseAndTheStateStillEnds) {
  LogCapture log;
  Animator* animator = enemy->GetCharacterPhysics()->GetAnimator();
  ASSERT_TRUE(enemy->PlayMovementState(enemy->RunState().get(), true));
  Frames(5);
  Ref<TemporaryMovementState> missing(ScriptableObject::CreateInstance<TemporaryMovementState>());
  missing->SetName("Missing");
  missing->fullBodyAnimationState = "NoSuchClip";
  missing->takeFullControl = true;
  missing->canInterrupt = false;
  missing->duration = 0.5f;
  missing->alwaysExitState = true;
  Transform* thigh = animator->FindBone("LeftThigh");
  ASSERT_TRUE(thigh);
  for (int play = 0; play < 2; play++) {
    ASSERT_TRUE(enemy->PlayMovementState(missing.get(), true));
    EXPECT_TRUE(enemy->CurrentMovementState()->AnimationMissing());
    const Quaternion held = thigh->localRotation();
    Frames(10);
    EXPECT_LT(Quaternion::Angle(held, thigh->localRotation()), 0.01f) << "the pose is held";
    EXPECT_EQ(StateName(enemy), "Missing");
    EXPECT_LE(SecondsIn(enemy, "Missing", 2.0f), 0.5f);
  }
  EXPECT_EQ(log.Count("NoSuchClip"), 1);

  Ref<GetUpMovementState> getUp(ScriptableObject::CreateInstance<GetUpMovementState>());
  getUp->SetName("GetUpWithoutClips");
  getUp->getUpFrontAnimationState = "NoSuchGetUp";
  getUp->getUpBackAnimationState = "NoSuchGetUp";
  getUp->takeFullControl = true;
  getUp->canInterrupt = false;
  ASSERT_TRUE(enemy->PlayMovementState(getUp.get(), true));
  EXPECT_LT(SecondsIn(enemy, "GetUpWithoutClips", 5.0f), 2.0f) << "not stuck";
  EXPECT_EQ(log.Count("NoSuchGetUp"), 1);
}

// A slap gives the leg correction back after 0.34 s only to a sturdy character (more than 3 hit
// points), and an invulnerable pose lasts exactly as long as its state.
TEST_F(ReactionStatesTest, SlapsSteadyOnlySturdyFightersAndInvulnerabilityEndsWithItsState) {
  Health* health = enemy->GetHealth();
  for (float maxHealth : {3.0f, 4.0f}) {
    health->maxHealth = maxHealth;
    health->ReceiveHealing(maxHealth);
    DriverAccess::StunTime(enemy) = 2.0f;
    enemy->PlayMovementState(enemy->IdleState().get(), true);  // a new slap, not a refused repeat
    ASSERT_TRUE(enemy->PlayMovementState(enemy->SlapSpin().get(), true));
    const LegCorrection* legs = enemy->GetCharacterPhysics()->GetLegCorrection();
    ASSERT_TRUE(legs);
    EXPECT_FALSE(legs->enabled());
    Frames(FramesFor(0.5f));
    EXPECT_EQ(StateName(enemy), "SlapSpin");
    EXPECT_EQ(legs->enabled(), maxHealth > 3.0f) << "max health " << maxHealth;
  }
  ASSERT_TRUE(enemy->PlayMovementState(enemy->IdleStateInvulnerable().get(), true));
  EXPECT_TRUE(std::isinf(health->InvulnerabilityTime()));
  ASSERT_TRUE(enemy->PlayMovementState(enemy->IdleState().get(), true));
  EXPECT_EQ(health->InvulnerabilityTime(), 0.0f);
}
