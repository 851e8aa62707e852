#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "character/UnitManager.h"
#include "combat/ComboCounter.h"
#include "combat/ComboManager.h"
#include "combat/Health.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/base/Debug.h"
#include "progression/Experience.h"
#include "progression/MoveListObject.h"
#include "progression/PlayerPromotion.h"
#include "states/AdjustAnimationSpeedMovementState.h"
#include "states/AlternatingAnimationMovementState.h"
#include "states/DamageIncreaseMovementState.h"
#include "states/ReloadMovementState.h"
#include "support/AuthoredFields.h"
#include "support/DebugLogOn.h"
#include "support/HeroStateTest.h"

namespace {
class PowerMovesTest : public HeroStateTest {
 protected:
  // A move list of `ammo.size()` moves, the first being `reload`; each other move has a maximum of 3
  // and the given ammunition (a negative value: no ammunition at all).
  void GiveMoves(CharacterMovementState* reload, const std::vector<int>& ammo) { GiveMoves(hero, reload, ammo); }
  void GiveMoves(CharacterMovement* who, CharacterMovementState* reload, const std::vector<int>& ammo) {
    std::vector<Ref<CharacterMovementState>> refs{Ref<CharacterMovementState>(reload)};
    for (size_t i = 1; i < ammo.size(); i++) {
      auto* m = State<CharacterMovementState>("Move" + std::to_string(i));
      m->maxAmmo = ammo[i] < 0 ? 0 : 3;
      refs.emplace_back(m);
    }
    who->AssignMoveList(std::make_shared<MoveListObject>(who->GetUnit(), refs));
    for (size_t i = 1; i < ammo.size(); i++) who->MoveList()->moves[i].currentAmmo = ammo[i] < 0 ? 0 : ammo[i];
  }
  std::vector<int> Ammo(const CharacterMovement* who = nullptr) const {
    std::vector<int> a;
    for (const MoveObject& m : (who ? who : hero)->MoveList()->moves) a.push_back(m.currentAmmo);
    return a;
  }
  // The move at the counter is the reload: played, then its animation acts once.
  void PlayAndAct(CharacterMovement* who, CharacterMovementState* s) {
    ASSERT_TRUE(who->PlayMovementState(s, true));
    who->PerformAction(nullptr);
  }
};
}  // namespace

// Refills walk the list from the move after the reload, one unit per entry per visit, skipping the
// reload itself, until handed out or the budget of n x (refills + 1) is spent.
TEST_F(PowerMovesTest, ReloadHandsOutSingleUnitsAlongTheList) {
  struct Case {
    const char* what;
    int refills;
    std::vector<int> before;  // index 0 is the reload move
    std::vector<int> after;
    int selfLines;  // "Try to reload itself " lines
  };
  const Case cases[] = {
      {"the next short move gets one", 1, {0, 3, 1, 2}, {0, 3, 2, 2}, 0},
      {"everything full: nothing, after visiting all", 1, {0, 3, 3, 3}, {0, 3, 3, 3}, 1},
      {"two refills, one move two short: one per pass", 2, {0, 3, 1}, {0, 3, 3}, 1},
      {"moves without ammunition are never filled", 1, {0, -1, 2}, {0, 0, 3}, 0},
      {"a list of only the reload", 1, {0}, {0}, 2},
  };
  for (const Case& c : cases) {
    auto* reload = State<ReloadMovementState>("Reload");
    reload->reloadForMovesCount = c.refills;
    GiveMoves(reload, c.before);
    // The press that played the reload moved the counter past it.
    hero->SetMoveListIndexTo(1);
    DebugLogOn debugLines;
    LogCapture log;
    PlayAndAct(hero, reload);
    EXPECT_EQ(Ammo(), c.after) << c.what;
    EXPECT_EQ(log.Count(LogLevel::Debug, "Try to reload itself "), c.selfLines) << c.what;
  }
  ComboCounter* counter = ComboManager::Instance()->Counter(0);
  EXPECT_FALSE(counter->HasUpgradedAmmo());
  auto* upgrade = State<ReloadMovementState>("Upgrade");
  upgrade->upgradeForMovesCount = 2;
  PlayAndAct(hero, upgrade);
  EXPECT_TRUE(counter->HasUpgradedAmmo());
}

// Double damage opens the player's window and heals (or hurts) the hero by `healing`.
TEST_F(PowerMovesTest, DoubleDamageOpensTheWindowAndHeals) {
  Health* health = hero->GetHealth();
  ASSERT_TRUE(health);
  health->SetCurrentHealth(5);
  auto* dd = State<DamageIncreaseMovementState>("DoubleDamage");
  dd->numberOfMoves = 1;
  dd->healing = 2;
  PlayAndAct(hero, dd);
  EXPECT_EQ(ComboManager::Instance()->Counter(0)->GetDamageMultiplier(), 2);
  EXPECT_FLOAT_EQ(health->CurrentHealth(), 7.0f);
  auto* hurt = State<DamageIncreaseMovementState>("Hurt");
  hurt->healing = -3;
  PlayAndAct(hero, hurt);
  EXPECT_FLOAT_EQ(health->CurrentHealth(), 4.0f);
}

// A hero move played by a character without player input (an enemy) does nothing, and says so once.
TEST_F(PowerMovesTest, HeroMovesWithoutPlayerInputDoNothingAndLogOnce) {
  CharacterMovement* enemy = Standing("Enemy", 4);
  ASSERT_TRUE(enemy);
  auto* reload = State<ReloadMovementState>("Reload");
  GiveMoves(enemy, reload, {0, 1});
  enemy->SetMoveListIndexTo(1);
  auto* dd = State<DamageIncreaseMovementState>("DoubleDamage");
  dd->healing = 2;
  DebugLogOn debugLines;
  LogCapture log;
  for (int i = 0; i < 3; i++) {
    PlayAndAct(enemy, reload);
    PlayAndAct(enemy, dd);
  }
  EXPECT_EQ(Ammo(enemy), (std::vector<int>{0, 1}));
  EXPECT_EQ(ComboManager::Instance()->Counter(0)->GetDamageMultiplier(), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "'Reload'"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "'DoubleDamage'"), 1);
  EXPECT_EQ(log.Count(LogLevel::Debug, "Try to reload itself "), 0);
}

// Every second play of the run uses the alternate animation, whichever character plays it.
TEST_F(PowerMovesTest, AlternatingAnimationsShareOneCountAcrossCharacters) {
  CharacterMovement* enemy = Standing("Enemy", 4);
  ASSERT_TRUE(enemy);
  auto* s = State<AlternatingAnimationMovementState>("Alternating");
  s->fullBodyAnimationState = "Idle";
  Author(*s, "_alternateAnimationName", "Land");
  s->canInterruptWithSameState = true;
  std::vector<std::string> played;
  for (CharacterMovement* who : {hero, enemy, hero}) {
    ASSERT_TRUE(who->PlayMovementState(s, true));
    played.push_back(who->GetCharacterPhysics()->GetAnimator()->currentStateName());
  }
  EXPECT_EQ(played, (std::vector<std::string>{"Idle", "Land", "Idle"}));
}

// The adjusted speed adds the difficulty's extra, and the animator is back at 1 once it ends.
TEST_F(PowerMovesTest, AdjustedAnimationSpeedFollowsDifficultyAndResetsOnExit) {
  Animator* animator = hero->GetCharacterPhysics()->GetAnimator();
  struct Case {
    int difficulty;
    float speed;
  };
  for (const Case c : {Case{0, 1.5f}, Case{1, 1.75f}, Case{2, 2.5f}}) {
    auto* s = State<AdjustAnimationSpeedMovementState>("Fast");
    s->speedM = 1.5f;
    s->difficulty1AdditionalSpeedM = 0.25f;
    s->difficulty2AdditionalSpeedM = 1.0f;
    PlayerPromotion::difficultyLevel = c.difficulty;
    ASSERT_TRUE(hero->PlayMovementState(s, true));
    EXPECT_FLOAT_EQ(animator->speed(), c.speed) << "difficulty " << c.difficulty;
    hero->ExitState();
    EXPECT_FLOAT_EQ(animator->speed(), 1.0f);
  }
}
