// The boss's ascent (blast-off, hover band, summons, death mid-air) and the enemies' dance, on real
// fighters.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "building/EnemyAI.h"
#include "building/PlayAnimation.h"
#include "character/CharacterPhysics.h"
#include "character/Unit.h"
#include "combat/AnimationMessageData.h"
#include "combat/Damage.h"
#include "combat/Health.h"
#include "engine/base/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ObjectQueries.h"
#include "states/AscendMovementState.h"
#include "states/DancingMovementState.h"
#include "support/HeroStateTest.h"

namespace {
class BossMovesTest : public HeroStateTest {
 protected:
  static AscendMovementState* Ascend() {
    auto* s = Held<AscendMovementState>("Ascend");
    s->maintainHeights = false;
    s->enemyTemplate = Ref<GameObject>(Resources::Load<GameObject>("Templates/Characters/Enemy"));
    s->humanProjectileState =
        Ref<CharacterMovementState>(Resources::Load<CharacterMovementState>("MovementStates/HumanProjectile"));
    return s;
  }
  static AscendMovementState* Running(const CharacterMovement* c) {
    return dynamic_cast<AscendMovementState*>(c->CurrentMovementState());
  }
  static bool AllGravity(const CharacterMovement* c, bool on) {
    for (const Ref<Rigidbody>& b : c->AllRigidbodies())
      if (b && b->useGravity() != on) return false;
    return true;
  }
  // The bodies of summoned enemies: each carries the play-once component.
  static std::vector<GameObject*> Summoned() {
    std::vector<GameObject*> out;
    for (PlayAnimation* p : FindObjectsOfType<PlayAnimation>()) out.push_back(p->gameObject());
    return out;
  }
};

// The first action blasts off with gravity off; each later one summons a row from x -7 to 7 two
// units under the floor below the boss, 7 deep, each set to fly up as a human projectile.
TEST_F(BossMovesTest, SummonsLineUpAcrossTheFloorBelowIt) {
  struct Case {
    float size;
    std::vector<float> xs;
  };
  for (const Case& c : {Case{1, {0}}, Case{5, {-7, -3.5f, 0, 3.5f, 7}}}) {
    SCOPED_TRACE(c.size);
    CharacterMovement* boss = Standing("Enemy", 2.0f);
    ASSERT_TRUE(boss);
    ASSERT_TRUE(boss->PlayMovementState(Ascend(), true));
    boss->PerformAction(nullptr);
    ASSERT_TRUE(Running(boss) && Running(boss)->HasBlastedOff());
    EXPECT_TRUE(AllGravity(boss, false));
    EXPECT_TRUE(Summoned().empty()) << "the blast-off summons nobody";

    auto data = std::make_unique<AnimationMessageData>();
    data->size = c.size;
    const float y = boss->Torso()->transform()->position().y - (AscendMovementState::LowestHeightOffGround(*boss) + 2);
    boss->PerformAction(data.get());
    const std::vector<GameObject*> row = Summoned();
    ASSERT_EQ(row.size(), c.xs.size());
    for (size_t i = 0; i < row.size(); i++) {
      const Vector3 at = row[i]->transform()->position();
      EXPECT_NEAR(at.x, c.xs[i], 1e-5f) << i;
      EXPECT_NEAR(at.y, y, 1e-4f) << i;
      EXPECT_EQ(at.z, 7.0f) << i;
      const CharacterMovement* enemy = row[i]->GetComponent<CharacterMovement>();
      EXPECT_TRUE(AllGravity(enemy, false)) << i;
      EXPECT_EQ(enemy->GetHealth()->CurrentHealth(), 6.0f) << i;
    }
    Frames(1);
    for (GameObject* g : Summoned()) EXPECT_EQ(StateName(g->GetComponent<CharacterMovement>()), "HumanProjectile");
    for (GameObject* g : Summoned()) Object::DestroyImmediate(g);
    Object::DestroyImmediate(boss->gameObject());
  }
}

// One step of the ascent from a chosen vertical speed, with the hover height set against the
// boss's measured height h: the lerp target and rate of the vertical speed in each band, and the
// steering back to the middle of the floor.
TEST_F(BossMovesTest, OneStepOfTheAscentSteersHeightAndCentre) {
  struct Case {
    const char* what;
    float x;             // where the boss stands
    float heightOffset;  // ascendHeight = h + this
    float time;
    Vector3 v;
    float targetVy, rateVy;
    std::optional<float> vx;  // expected x speed, when the row is about it
  };
  const float dt = Time::fixedDeltaTime();
  const float run = 5.0f * 0.6f;  // the fighters' run speed x 0.6
  // Braked (x (1 - 30 dt)) while moving outwards, steered inwards, then eased to 0.
  const auto steered = [&](float vx, float sign) {
    const float braked = vx * (1 - 30 * dt);
    return Mathf::Lerp(Mathf::Lerp(braked, -sign * run, 9 * dt), 0, 5 * dt);
  };
  const Case cases[] = {
      {"far below the band rises at 5", 0, 4, 0.5f, Vector3(0, 1, 0), 5, 9, std::nullopt},
      {"below the band after 1 s eases in at 3", 0, 1, 1.5f, Vector3(0, 1, 0), 3, 5, std::nullopt},
      {"below the band before 1 s eases to rest", 0, 1, 0.5f, Vector3(0, 1, 0), 0, 2, std::nullopt},
      {"above the band sinks at up to 5", 0, -1, 1.5f, Vector3(0, 1, 0), -5, 10, std::nullopt},
      {"inside the band eases to rest", 0, -0.2f, 1.5f, Vector3(0, 1, 0), 0, 2, std::nullopt},
      {"rising fast through the band is braked", 0, 0, 1.5f, Vector3(0, 8, 0), 0, 9, std::nullopt},
      {"the last 2 s sink at up to 10", 0, 0, 4.5f, Vector3(0, 1, 0), -10, 4, std::nullopt},
      {"right of the middle moving out", 5, -0.2f, 1.5f, Vector3(3, 0, 0), 0, 2, steered(3, 1)},
      {"left of the middle moving out", -5, -0.2f, 1.5f, Vector3(-3, 0, 0), 0, 2, steered(-3, -1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CharacterMovement* boss = Standing("Enemy", c.x);
    ASSERT_TRUE(boss);
    AscendMovementState* asset = Ascend();
    const float h = AscendMovementState::LowestHeightOffGround(*boss);
    asset->ascendHeight = h + c.heightOffset;
    ASSERT_TRUE(boss->PlayMovementState(asset, true));
    Rigidbody* torso = boss->Torso();
    torso->SetVelocity(c.v);
    Running(boss)->RunState(*boss, *boss->Input(), *boss->GetCharacterPhysics(), c.time);
    const Vector3 v = torso->velocity();
    // Moving outwards brakes the whole velocity after the height step.
    const bool braked = c.vx && std::fabs(c.v.x) > 2;
    EXPECT_NEAR(v.y, Mathf::Lerp(c.v.y, c.targetVy, c.rateVy * dt) * (braked ? 1 - 30 * dt : 1.0f), 1e-4f);
    if (c.vx) {
      EXPECT_NEAR(v.x, *c.vx, 1e-4f);
    }
    if (c.targetVy == 0 && c.rateVy == 9) {
      EXPECT_TRUE(Running(boss)->HasRisen());
      EXPECT_EQ(boss->GetCharacterPhysics()->LegsStrengthM(), 0.4f);
    }
    if (c.targetVy == -10) {
      EXPECT_EQ(boss->GetCharacterPhysics()->ArmsStrengthM(), 0.13f);
    }
    Object::DestroyImmediate(boss->gameObject());
  }
}

// A boss that dies in the air leaves the ascent at the next step, gets its gravity back, is stunned
// and comes down to the floor.
TEST_F(BossMovesTest, BossKilledMidAscentFallsBackStunned) {
  CharacterMovement* boss = Standing("Enemy", 2.5f);
  ASSERT_TRUE(boss);
  ASSERT_TRUE(boss->PlayMovementState(Ascend(), true));
  // The blast-off comes after the first 0.3 s of braking, as in the clip.
  Frames(FramesFor(0.35f));
  boss->PerformAction(nullptr);
  Frames(FramesFor(1.0f));
  const float h = AscendMovementState::LowestHeightOffGround(*boss);
  ASSERT_GT(h, 3.0f) << "in the air";
  ASSERT_TRUE(Running(boss));
  Damage lethal(hero->GetUnit(), 100.0f, DamageType::Melee);
  boss->GetHealth()->TakeDamage(lethal);
  ASSERT_FALSE(boss->IsAlive());
  Frames(1);
  EXPECT_FALSE(Running(boss));
  EXPECT_TRUE(AllGravity(boss, true));
  EXPECT_TRUE(boss->IsStunned());
  Frames(FramesFor(2.0f));
  EXPECT_LT(TorsoPosition(boss).y, 1.0f) << "down on the floor";
}

// The dance ends 0.6 s after a hero comes near its AI's target range; a state that replaced the
// dance meanwhile is not ended by it; a dancer without an AI dances on and says so once.
TEST_F(BossMovesTest, TheDanceEndsOnlyItselfWhenAHeroComesNear) {
  enum class Setup { WithAI, ReplacedBeforeTheEnd, NoAI };
  struct Case {
    Setup setup;
    const char* stateAfter;
    int warnings;
  };
  for (const Case& c : {Case{Setup::WithAI, "not Dance", 0}, Case{Setup::ReplacedBeforeTheEnd, "Other", 0},
                        Case{Setup::NoAI, "Dance", 1}}) {
    SCOPED_TRACE(static_cast<int>(c.setup));
    CharacterMovement* dancer = Standing("Enemy", 3.0f);
    ASSERT_TRUE(dancer);
    if (c.setup != Setup::NoAI) {
      EnemyAI* ai = dancer->gameObject()->AddComponent<EnemyAI>();
      ai->AssignNewEnemyTarget(hero->GetUnit(), 100.0f);
    }
    LogCapture log;
    auto* dance = Held<DancingMovementState>("Dance");
    dance->duration = 100.0f;
    ASSERT_TRUE(dancer->PlayMovementState(dance, true));
    Frames(FramesFor(0.2f));
    EXPECT_EQ(StateName(dancer), "Dance");
    if (c.setup == Setup::ReplacedBeforeTheEnd) {
      ASSERT_TRUE(dancer->PlayMovementState(Held<CharacterMovementState>("Other"), true));
    }
    Frames(FramesFor(1.0f));
    if (std::string(c.stateAfter) == "not Dance") EXPECT_NE(StateName(dancer), "Dance");
    else EXPECT_EQ(StateName(dancer), c.stateAfter);
    EXPECT_EQ(log.Count(LogLevel::Warning, "has no enemy AI"), c.warnings);
    Object::DestroyImmediate(dancer->gameObject());
  }
}
}  // namespace
