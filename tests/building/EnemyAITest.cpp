// The enemy brain on real fighters: which state it chooses, what it presses, the attack rotation,
// borrowed targets and pauses, a searcher climbing two floors of ladders to the hero, a charger at
// an edge above its hero, and a paused worker asked to get up from its desk.
#include <gtest/gtest.h>

#include <string>

#include "building/EnemyAI.h"
#include "building/EnemyAttackState.h"
#include "building/OfficeChair.h"
#include "building/PathGrid.h"
#include "building/StartSeated.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "engine/assets/JsonFields.h"
#include "engine/math/Random.h"
#include "states/SitOnChairMovementState.h"
#include "support/AuthoredFields.h"
#include "support/DriverTest.h"

namespace {
// Filled in by Ask from the brain's answer. Every press starts false, so a flag is true only where
// the brain set it.
struct Presses {
  bool up = false, down = false, left = false, right = false, primary = false, melee = false, jump = false;
};

class EnemyAITest : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    Fresh(false);
  }
  // Builds what a case needs on top of the base fixture. SetUp passes false because the base SetUp
  // has just run; a test that loops over cases calls it with true, so that fighters and slabs of
  // the previous case cannot affect the next.
  void Fresh(bool reset = true) {
    if (reset) Reset(0.008f);
    // A fixed seed gives each case the same random sequence, so a choice that draws on it repeats
    // from run to run.
    Random::InitState(3);
    GameObject::Create("Units")->AddComponent<UnitManager>();
    // The searcher follows paths on the grid, scanned at its first request.
    Grid(24, 24, 8.0f);
  }
  // Reuses the grid if there is one, so a test can call this again after Fresh to change the size
  // without ending up with two grids. It only sets the fields; a test that has added slabs or
  // ladders rescans by itself.
  static void Grid(int width, int depth, float centreY) {
    PathGrid* grid = PathGrid::Instance();
    if (!grid) grid = GameObject::Create("Paths")->AddComponent<PathGrid>();
    JsonFields::FromJson({{"width", width}, {"depth", depth}}, *grid, "test");
    grid->SetCenterY(centreY);
  }
  // Returns null when the template is missing or its root has no CharacterMovement, so callers
  // assert on the result before using it.
  static CharacterMovement* At(const std::string& name, Vector3 p) {
    GameObject* original = Resources::Load<GameObject>("Templates/Characters/" + name);
    GameObject* copy = original ? Instantiate(original, p, Quaternion::identity) : nullptr;
    return copy ? copy->GetComponent<CharacterMovement>() : nullptr;
  }
  static EnemyAI* AI(const CharacterMovement* c) { return c->GetComponent<EnemyAI>(); }
  // Asks the brain directly and hands nothing on to the character, so a test sees what would be
  // pressed at this moment. The two facing answers are dropped.
  static Presses Ask(EnemyAI* ai) {
    Presses p;
    bool facingUp = false, facingDown = false;
    ai->GetInput(p.up, p.down, p.left, p.right, p.primary, p.melee, p.jump, facingUp, facingDown);
    return p;
  }
  // The box is placed by its centre, so its walking surface lies half its height above that: a
  // 0.25 thick slab centred at top - 0.125 has its surface exactly at top.
  static void Ground(Vector3 centre, Vector3 size, int layer = kGround) {
    GameObject* g = GameObject::Create("Slab");
    g->SetLayer(layer);
    g->transform()->SetPosition(centre);
    g->AddComponent<BoxCollider>()->SetSize(size);
  }
  static void LadderAt(Vector3 base) {
    GameObject* original = Resources::Load<GameObject>("Templates/Props/Ladder");
    // A fatal assertion in a helper leaves only the helper: the test is marked failed but its body
    // carries on without the ladder.
    ASSERT_NE(original, nullptr);
    Instantiate(original, base + Vector3(0, 0, 0.6f), Quaternion::identity);
  }
};

enum class Kind { Idle, Searcher, Charger, Attack, Fleeing };

// The order decides where answers overlap: fleeing and searching come first, and an attack state
// is recognised before IsAgressive is asked, so an attacker is not reported as a charger. Idle is
// what remains when nothing matches.
Kind KindOf(const EnemyAI* ai) {
  if (ai->IsFleeing()) return Kind::Fleeing;
  if (ai->IsSearching()) return Kind::Searcher;
  if (dynamic_cast<EnemyAttackState*>(ai->CurrentState())) return Kind::Attack;
  if (ai->IsAgressive()) return Kind::Charger;
  return Kind::Idle;
}

TEST_F(EnemyAITest, ChoosesItsStateFromTheHeroAndItsOwnCondition) {
  enum class Setup { None, NoLadders, Stunned, Fleeing, NoHero };
  struct Case {
    const char* name;
    float heroX;
    Setup setup;
    Kind kind;
    int press;  // -1 left, +1 right, 0 neither
    bool punches;
  };
  const Case cases[] = {
      {"hero far on the floor: searches toward it", 7.0f, Setup::None, Kind::Searcher, 1, false},
      {"hero far, no ladders: charges", 7.0f, Setup::NoLadders, Kind::Charger, 1, false},
      {"hero in range: attacks", 0.9f, Setup::None, Kind::Attack, 0, true},
      {"stunned: the brain does not step", 7.0f, Setup::Stunned, Kind::Idle, 0, false},
      {"fleeing: runs away from the hero", 3.0f, Setup::Fleeing, Kind::Fleeing, -1, false},
      {"no hero: stands idle", 7.0f, Setup::NoHero, Kind::Idle, 0, false},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp has already built the scene for the first case, so only the later ones start afresh.
    if (!first) Fresh();
    first = false;
    CharacterMovement* enemy = At("Enemy", Vector3(0, 0, 0));
    ASSERT_NE(enemy, nullptr);
    if (c.setup != Setup::NoHero) {
      ASSERT_NE(At("Hero", Vector3(c.heroX, 0, 0)), nullptr);
    }
    EnemyAI* ai = AI(enemy);
    ASSERT_NE(ai, nullptr);
    // Switched off before any frame has run, whereas the stun and the flight below are applied to
    // a brain that has had two frames. Both of those last 10 s, well past the 1.5 s watched.
    if (c.setup == Setup::NoLadders) ai->SetAblilityToClimblLadders(false);
    Frames(2);
    if (c.setup == Setup::Stunned) enemy->SetStunTime(10.0f);
    if (c.setup == Setup::Fleeing) ai->TransitionToFleeingState(10.0f);
    bool punched = false;
    Kind seen = KindOf(ai);
    // A punch may be over before the time is up, so the attacking case looks at every frame and
    // stops at the first punch. The other cases run the full 1.5 s and keep the kind seen in the
    // last frame.
    for (int i = 0; i < FramesFor(1.5f) && !(c.punches && punched); i++) {
      Frames(1);
      punched |= StateName(enemy) == "EnemyPunch";
      seen = KindOf(ai);
    }
    // The attacker is judged by its punch alone; the kind and press in its row are not compared.
    if (c.punches) {
      EXPECT_TRUE(punched);
      continue;
    }
    EXPECT_EQ(static_cast<int>(seen), static_cast<int>(c.kind));
    const Presses p = Ask(ai);
    EXPECT_EQ(p.left, c.press < 0);
    EXPECT_EQ(p.right, c.press > 0);
    EXPECT_FALSE(p.primary);
  }
}

TEST_F(EnemyAITest, SpecialAttacksRotateAndANewRangedListStartsAtItsFirst) {
  CharacterMovement* enemy = At("Enemy", Vector3(0, 0, 0));
  CharacterMovement* hero = At("Hero", Vector3(5, 0, 0));
  ASSERT_TRUE(enemy && hero);
  Frames(2);
  EnemyAI* ai = AI(enemy);
  auto state = [](const char* n) {
    return Resources::Load<CharacterMovementState>(std::string("MovementStates/") + n);
  };
  CharacterMovementState *kick = state("Kick"), *jab = state("Jab"), *axe = state("AxeSwing"),
                         *knife = state("ThrowKnife");
  ASSERT_TRUE(kick && jab && axe && knife);
  // Holds the hero as target for 100 s, far longer than the test, so the distance that picks the
  // list is measured to him throughout. He starts 5 away, which counts as far.
  ai->AssignNewEnemyTarget(hero->GetUnit(), 100.0f);
  // Near with no close list: the character's own attack.
  ai->ChangeOverridenAttacks({}, {Ref<CharacterMovementState>(kick), Ref<CharacterMovementState>(jab)});
  EXPECT_EQ(ai->GetOverriddenAttackState(), kick);
  EXPECT_EQ(ai->GetOverriddenAttackState(), jab);
  EXPECT_EQ(ai->GetOverriddenAttackState(), kick);
  // Three calls on the old list of two leave the turn at its second entry, jab. The new ranged
  // list has one entry, and the next call must give it.
  ai->ChangeOverridenAttacks({Ref<CharacterMovementState>(axe)}, {Ref<CharacterMovementState>(knife)});
  EXPECT_EQ(ai->GetOverriddenAttackState(), knife);
  // Close up the close list plays.
  hero->transform()->SetPosition(Vector3(1.0f, 0, 0));
  Frames(10);
  ASSERT_LE(ai->GetTargetDistance(), 2.0f);
  EXPECT_EQ(ai->GetOverriddenAttackState(), axe);
  // Turned neutral, the enemy counts everyone as far away.
  enemy->GetUnit()->AssignNewFaction(FactionType::Neutral, 10.0f);
  EXPECT_EQ(ai->GetTargetDistance(), 100000.0f);
  EXPECT_EQ(ai->GetOverriddenAttackState(), knife);
}

TEST_F(EnemyAITest, HoldingLeftIgnoresPausesAndABorrowedTargetLastsItsTime) {
  CharacterMovement* enemy = At("Enemy", Vector3(0, 0, 0));
  CharacterMovement* hero = At("Hero", Vector3(6, 0, 0));
  CharacterMovement* other = At("Enemy", Vector3(-6, 0, 0));
  ASSERT_TRUE(enemy && hero && other);
  Frames(2);
  EnemyAI* ai = AI(enemy);
  // Borrowed for 1 s: still held after 0.8 s, and given back to the hero by 1.2 s.
  ai->AssignNewEnemyTarget(other->GetUnit(), 1.0f);
  Frames(FramesFor(0.8f));
  EXPECT_EQ(ai->TargetUnit(), other->GetUnit());
  Frames(FramesFor(0.4f));
  EXPECT_EQ(ai->TargetUnit(), hero->GetUnit());

  // A pause silences the state.
  Frames(FramesFor(1.0f));
  // The hero stands to the right, so the brain must be pressing right here; otherwise the silence
  // checked after the pause would prove nothing.
  ASSERT_TRUE(Ask(ai).right);
  ai->PauseInput(0.5f);
  Frames(1);
  const Presses paused = Ask(ai);
  EXPECT_FALSE(paused.left || paused.right || paused.primary);
  // No frame passes after the previous check, so the 0.5 s pause is still running. Left must win
  // both over the pause and over the hero, who is to the right.
  JsonFields::FromJson({{"_justHoldLeft", true}}, *ai, "test");
  const Presses held = Ask(ai);
  EXPECT_TRUE(held.left);
  EXPECT_FALSE(held.right || held.primary);
}

TEST_F(EnemyAITest, ASearcherClimbsTwoFloorsOfLaddersToTheHero) {
  // Floors at 0, 4 and 8, each reached by one ladder through a gap in the floor above.
  constexpr float kTop1 = 3.925f, kTop2 = 7.925f;
  // The first upper floor spans x -20.6 to 4.6 and 5.8 to 20.2, leaving a gap of 1.2 around the
  // ladder at 5.2.
  Ground(Vector3(-8.0f, kTop1 - 0.125f, 0), Vector3(25.2f, 0.25f, 20));
  Ground(Vector3(13.0f, kTop1 - 0.125f, 0), Vector3(14.4f, 0.25f, 20));
  // The second spans -20.6 to -5.4 and -4.4 to 20.4, with its gap around the ladder at -5. The
  // enemy must therefore go right, climb, cross back left and climb again to reach the hero at
  // -10.
  Ground(Vector3(-13.0f, kTop2 - 0.125f, 0), Vector3(15.2f, 0.25f, 20));
  Ground(Vector3(8.0f, kTop2 - 0.125f, 0), Vector3(24.8f, 0.25f, 20));
  // One-way landings over the gaps, as the building's ladders have.
  Ground(Vector3(5.2f, kTop1 - 0.075f, 0), Vector3(1.2f, 0.15f, 2), LayerMasks::kOneWayPlatformLayer);
  Ground(Vector3(-5.0f, kTop2 - 0.075f, 0), Vector3(1.0f, 0.15f, 2), LayerMasks::kOneWayPlatformLayer);
  LadderAt(Vector3(5.2f, 0, 0));
  LadderAt(Vector3(-5.0f, kTop1, 0));
  Grid(48, 24, 8.0f);

  CharacterMovement* hero = At("Hero", Vector3(-10, kTop2, 0));
  CharacterMovement* enemy = At("Enemy", Vector3(0, 0, 0));
  ASSERT_TRUE(hero && enemy);
  Frames(2);
  // Scans with all slabs and ladders in place, whatever a path request in the first two frames may
  // have scanned already.
  PathGrid::Instance()->Rescan();
  int frames = 0;
  // Both conditions are needed: the enemy could come within 2 in x while still on a lower floor.
  // The loop also ends after 40 s, so the same conditions are checked again below.
  while (frames < FramesFor(40.0f) &&
         !(enemy->Floor() == hero->Floor() && std::fabs(TorsoPosition(enemy).x - TorsoPosition(hero).x) < 2.0f)) {
    Frames(10);
    frames += 10;
  }
  // Without this, a hero who had dropped to the enemy's floor would let the next check pass with
  // no climb.
  EXPECT_EQ(hero->Floor(), 2);
  EXPECT_EQ(enemy->Floor(), hero->Floor()) << "enemy at " << TorsoPosition(enemy).x << ", " << TorsoPosition(enemy).y;
  EXPECT_LT(std::fabs(TorsoPosition(enemy).x - TorsoPosition(hero).x), 2.0f);
}

// A charger whose hero is on the floor below looks 5 ahead for an edge to drop from, and 0.7 ahead
// for ground to run on before it; only an edge sends it on, and only with nothing under its feet
// ahead does it jump.
TEST_F(EnemyAITest, AChargerAboveItsHeroDropsOnlyFromAnEdgeAndJumpsAGap) {
  struct Case {
    const char* name;
    float slabEnd;  // where the upper floor ends, right of the charger at x 0
    bool landing;   // a one-way landing from there to 1.5 past the charger
    bool runs, jumps;
  };
  // From x 0 the looks land at 5 and 0.7. A slab ending at 8 covers both, one ending at 3 only the
  // near one, and one ending at 0.5 neither. The landing then covers 0.5 to 1.5, so the near look
  // finds floor again and the far one still finds none.
  const Case cases[] = {
      {"floor 5 ahead: it only faces the hero and waits", 8.0f, false, false, false},
      {"an edge within 5, floor 0.7 ahead: it runs on", 3.0f, false, true, false},
      {"no floor 0.7 ahead: it runs and jumps", 0.5f, false, true, true},
      {"a one-way landing 0.7 ahead is floor to run on, not an edge's end", 0.5f, true, true, false},
  };
  constexpr float kTop = 4.0f;
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!first) Fresh();
    first = false;
    // Runs from x -10 to slabEnd: for 3, the centre is -3.5 and the width 13.
    Ground(Vector3((c.slabEnd - 10.0f) * 0.5f, kTop - 0.125f, 0), Vector3(c.slabEnd + 10.0f, 0.25f, 20));
    if (c.landing)
      Ground(Vector3(c.slabEnd + 0.5f, kTop - 0.075f, 0), Vector3(1.0f, 0.15f, 2), LayerMasks::kOneWayPlatformLayer);
    CharacterMovement* charger = At("Enemy", Vector3(0, kTop, 0));
    // At 9 the hero is on the floor below and beyond the end of every slab, so right is the way to
    // him in each case.
    ASSERT_NE(At("Hero", Vector3(9, 0, 0)), nullptr);
    ASSERT_NE(charger, nullptr);
    EnemyAI* ai = AI(charger);
    ai->SetAblilityToClimblLadders(false);
    // Stops at the first frame as a charger, before it can run far from x 0, from which the
    // table's distances are measured.
    for (int i = 0; i < FramesFor(1.5f) && KindOf(ai) != Kind::Charger; i++) Frames(1);
    ASSERT_EQ(static_cast<int>(KindOf(ai)), static_cast<int>(Kind::Charger));
    // Ahead depends on the facing, so it is settled and checked before the presses are read.
    ai->CheckFacingDirection();
    ASSERT_EQ(charger->FacingDirection(), 1);
    Frames(1);
    const Presses p = Ask(ai);
    EXPECT_FALSE(p.left);
    EXPECT_EQ(p.right, c.runs);
    EXPECT_EQ(p.jump, c.jumps);
  }
}

// A desk worker paused by a hero's move keeps still, but a request to get up is still answered:
// primary and melee while it is busy typing, until it is out of the chair.
TEST_F(EnemyAITest, APausedWorkerStillGetsUpFromItsDeskWhenAsked) {
  GameObject* desk =
      Instantiate(Resources::Load<GameObject>("Templates/Props/Desk"), Vector3(2, 0, 1.6f), Quaternion::identity);
  ASSERT_NE(desk, nullptr);
  OfficeChair* chair = desk->GetComponentInChildren<OfficeChair>();
  ASSERT_NE(chair, nullptr);
  CharacterMovement* worker = At("Worker", Vector3(2, 0, 0));
  ASSERT_NE(worker, nullptr);
  auto* start = worker->gameObject()->AddComponent<StartSeated>();
  Author(*start, "_chair", chair);
  Author(*start, "_seatedState", Resources::Load<CharacterMovementState>("MovementStates/WorkAtDesk"));
  Frames(FramesFor(2.0f));
  ASSERT_TRUE(worker->IsBusyWorking());
  EnemyAI* ai = AI(worker);

  // The checks below end 2 s later, so the 5 s pause is still running at the last of them.
  ai->PauseInput(5.0f);
  Frames(FramesFor(1.0f));
  EXPECT_TRUE(worker->IsBusyWorking()) << "a pause alone leaves it typing";
  Presses p = Ask(ai);
  EXPECT_FALSE(p.primary || p.melee || p.left || p.right);

  ai->TryStopWorking();
  // Asked again with no frame in between: the request shows in the presses at once, despite the
  // pause.
  p = Ask(ai);
  EXPECT_TRUE(p.primary && p.melee);
  Frames(FramesFor(1.0f));
  EXPECT_FALSE(worker->IsBusyWorking());
  EXPECT_EQ(dynamic_cast<SitOnChairMovementState*>(worker->CurrentMovementState()), nullptr) << "out of the chair";
  p = Ask(ai);
  EXPECT_FALSE(p.primary || p.melee) << "once up, the request is done and the pause holds";
}
}  // namespace
