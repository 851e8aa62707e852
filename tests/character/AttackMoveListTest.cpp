#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "character/CharacterMovement.h"
#include "character/UnitManager.h"
#include "combat/ComboManager.h"
#include "engine/assets/ScriptableObject.h"
#include "progression/MoveListObject.h"
#include "progression/PassiveCards.h"
#include "progression/PassiveManager.h"
#include "states/CharacterMovementState.h"
#include "support/AuthoredFields.h"
#include "support/DriverAccess.h"
#include "support/DriverTest.h"

namespace {
class AttackMoveListTest : public DriverTest {
 protected:
  CharacterMovement* hero = nullptr;
  void SetUp() override {
    DriverTest::SetUp();
    hero = Standing("Hero");
    ASSERT_TRUE(hero);
  }
  // A move that holds the body until the next play; the clip is left out so nothing else ends it.
  static CharacterMovementState* Move(const std::string& name, int maxAmmo = 0, bool isGun = false) {
    auto* s = ScriptableObject::CreateInstance<CharacterMovementState>();
    s->SetName(name);
    s->fullBodyAnimationState = "";
    s->takeFullControl = true;
    s->maxAmmo = maxAmmo;
    s->isGun = isGun;
    return s;
  }
  void GiveMoves(const std::vector<CharacterMovementState*>& moves) {
    std::vector<Ref<CharacterMovementState>> refs;
    for (CharacterMovementState* m : moves) refs.emplace_back(m);
    hero->AssignMoveList(std::make_shared<MoveListObject>(hero->GetUnit(), refs));
  }
  std::vector<std::string> Presses(int n) {
    std::vector<std::string> played;
    for (int i = 0; i < n; i++) {
      hero->TryAttack(false);
      played.push_back(StateName(hero));
    }
    return played;
  }
};
}  // namespace

// Each press plays the move at the counter and moves on; moves that can't be performed now are
// skipped, and the counter is taken modulo the list length from wherever it stands.
TEST_F(AttackMoveListTest, PressesWalkTheListSkippingMovesThatCannotBePlayed) {
  struct Case {
    const char* what;
    int startIndex;
    int emptyAmmoMove;  // index of a move with ammunition but none left, or -1
    std::vector<std::string> played;
  };
  const Case cases[] = {
      {"plain cycle", 0, -1, {"A", "B", "C", "A"}},  {"empty move skipped", 0, 1, {"A", "C", "A", "C"}},
      {"negative counter", -1, -1, {"C", "A", "B"}}, {"far negative counter", -7, 1, {"C", "A", "C"}},
      {"large counter", 301, -1, {"B", "C", "A"}},
  };
  for (const Case& c : cases) {
    GiveMoves({Move("A"), Move("B", c.emptyAmmoMove == 1 ? 2 : 0), Move("C")});
    if (c.emptyAmmoMove >= 0) hero->MoveList()->moves[static_cast<size_t>(c.emptyAmmoMove)].currentAmmo = 0;
    hero->SetMoveListIndexTo(c.startIndex);
    EXPECT_EQ(Presses(static_cast<int>(c.played.size())), c.played) << c.what;
  }
}

// After a play the counter already stands past an exhausted next move, so the display of the move
// being performed reads the counter of the empty move, and the running copy knows its list position.
TEST_F(AttackMoveListTest, PlayRecordsItsPositionAndSkipsAheadOverEmptyMoves) {
  GiveMoves({Move("A"), Move("B", 1), Move("C")});
  hero->MoveList()->moves[1].currentAmmo = 0;
  hero->TryAttack(false);
  EXPECT_EQ(StateName(hero), "A");
  EXPECT_EQ(hero->CurrentMovementStateComboIndex(), 0);
  EXPECT_EQ(hero->MoveIndex(), 2);
  EXPECT_EQ(hero->CurrentlyPerformingMoveOrMoveIndex(), 1);
}

// A move with ammunition spends one per play and is skipped once empty; a gun spends nothing when
// it starts and one per shot.
TEST_F(AttackMoveListTest, AmmunitionIsSpentPerPlayOrPerShot) {
  GiveMoves({Move("Throw", 2), Move("Gun", 3, true)});
  EXPECT_EQ(Presses(5), (std::vector<std::string>{"Throw", "Gun", "Throw", "Gun", "Gun"}));
  EXPECT_EQ(hero->MoveList()->moves[0].currentAmmo, 0);
  EXPECT_EQ(hero->MoveList()->moves[1].currentAmmo, 3);
  hero->TryUseAmmo();
  EXPECT_EQ(hero->MoveList()->moves[1].currentAmmo, 2);
}

// A failing condition skips the move unless it names an alternate, which then plays at the move's
// own list position.
TEST_F(AttackMoveListTest, FailingConditionsSkipOrPlayTheAlternate) {
  CharacterMovementState* air = Move("AirOnly");
  MovementStateCondition inAir;
  Author(inAir, "_isInAir", true);
  air->AddCondition(inAir);
  CharacterMovementState* flip = Move("Flip");
  CharacterMovementState* aerial = Move("Aerial");
  inAir.alternateState = Ref<CharacterMovementState>(aerial);
  flip->AddCondition(inAir);
  GiveMoves({air, Move("B"), flip});
  EXPECT_EQ(Presses(3), (std::vector<std::string>{"B", "Aerial", "B"}));
  hero->SetMoveListIndexTo(2);
  hero->TryAttack(false);
  EXPECT_EQ(hero->CurrentMovementStateComboIndex(), 2);
}

// Nothing to play is not an error: an empty list or a list of nothing performable does nothing, and
// the counter of the latter goes once round and ends where it started.
TEST_F(AttackMoveListTest, EmptyOrExhaustedListsPlayNothing) {
  GiveMoves({});
  const std::string before = StateName(hero);
  hero->TryAttack(false);
  EXPECT_FALSE(hero->TryAutoAttack());
  EXPECT_EQ(StateName(hero), before);
  EXPECT_EQ(hero->GetCurrentMoveListIndex(), 0);

  GiveMoves({Move("A", 1), Move("B", 1)});
  for (MoveObject& m : hero->MoveList()->moves) m.currentAmmo = 0;
  hero->SetMoveListIndexTo(1);
  hero->TryAttack(false);
  EXPECT_EQ(StateName(hero), before);
  EXPECT_EQ(hero->GetCurrentMoveListIndex(), 1);
}

// A move that can't be interrupted refuses the press; the counter, ammunition and index stay.
TEST_F(AttackMoveListTest, RefusedPlayLeavesTheCounter) {
  CharacterMovementState* locked = Move("Locked");
  locked->canInterrupt = false;
  GiveMoves({locked, Move("B", 2)});
  hero->TryAttack(false);
  ASSERT_EQ(StateName(hero), "Locked");
  hero->TryAttack(false);
  EXPECT_EQ(StateName(hero), "Locked");
  EXPECT_EQ(hero->MoveIndex(), 1);
  EXPECT_EQ(hero->MoveList()->moves[1].currentAmmo, 2);
}

namespace {
class ComboEndingTest : public AttackMoveListTest {
 protected:
  ComboCounter* counter = nullptr;
  void SetUp() override {
    AttackMoveListTest::SetUp();
    GameObject* game = GameObject::Create("Game");
    game->AddComponent<ComboManager>()->comboCounters.emplace_back(
        GameObject::Create("Combo")->AddComponent<ComboCounter>());
    game->AddComponent<UnitManager>();
    passives = game->AddComponent<PassiveManager>();
    counter = ComboManager::Instance()->Counter(0);
    ASSERT_TRUE(counter);
  }
  PassiveManager* passives = nullptr;
  // One move of the list played and ended after `seconds`, then the routine's wait.
  void MissAMove(bool hitDuringIt) {
    CharacterMovementState* m = Move("Swing");
    m->canEndCombo = true;
    GiveMoves({m});
    hero->TryAttack(true);
    Frames(FramesFor(0.3f));
    if (hitDuringIt) hero->HasDealtDamageTo(nullptr);
    hero->ExitState();
    Frames(FramesFor(0.3f));
  }
};
}  // namespace

// A hero's move that hit nothing while enemies are on its floor breaks the combo after a short wait;
// a hit, an empty floor or the miss-one-move card (once per floor) keep it.
TEST_F(ComboEndingTest, AMissedMoveBreaksTheComboOnlyWithEnemiesAbout) {
  struct Case {
    const char* what;
    bool enemy, hit, card;
    int misses;
    bool broken;
  };
  const Case cases[] = {
      {"miss with enemy", true, false, false, 1, true},
      {"hit", true, true, false, 1, false},
      {"no enemy on the floor", false, false, false, 1, false},
      {"card forgives the first", true, false, true, 1, false},
      {"card forgives one only", true, false, true, 2, true},
  };
  for (const Case& c : cases) {
    CharacterMovement* enemy = c.enemy ? Spawn("Enemy", 6.0f) : nullptr;
    passives->activePassiveDictionary.clear();
    if (c.card) {
      auto* card = ScriptableObject::CreateInstance<PassiveCards>();
      card->canMissAttackWithoutBreakingCombo = true;
      passives->activePassiveDictionary[0].push_back(Ref<PassiveCards>(card));
    }
    DriverAccess::MissedAttacks(hero) = 0;
    counter->ResetComboCount(hero);
    counter->IncreaseComboCount(7);
    for (int i = 0; i < c.misses; i++) MissAMove(c.hit);
    EXPECT_EQ(counter->ComboCount() == 0, c.broken) << c.what;
    if (enemy) Object::DestroyImmediate(enemy->gameObject());
  }
}
