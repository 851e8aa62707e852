// A broken combo with the drunken-master card sets the enemies on the hero's floor panicking.
#include <gtest/gtest.h>

#include "character/UnitManager.h"
#include "combat/ComboManager.h"
#include "engine/assets/ScriptableObject.h"
#include "progression/PassiveCards.h"
#include "progression/PassiveManager.h"
#include "support/DriverAccess.h"
#include "support/DriverTest.h"

// Each case builds a fresh world with a hero, an enemy and a combo counter, lands the hits, breaks
// the combo and reads the enemy's state at once.
TEST_F(DriverTest, ABrokenComboOfFiveOrMoreWithTheDrunkenCardPanicsTheFloor) {
  struct Case {
    int combo;
    bool card;
    bool panics;
  };
  // Five hits with the card is the lowest combo that panics; four with it falls just short, and
  // twelve without it shows that length alone is not enough.
  for (const Case& c : {Case{5, true, true}, Case{4, true, false}, Case{12, false, false}}) {
    Reset(0.008f);
    GameObject* game = GameObject::Create("Game");
    game->AddComponent<UnitManager>();
    ComboCounter* counter = GameObject::Create("Combo")->AddComponent<ComboCounter>();
    game->AddComponent<ComboManager>()->comboCounters.emplace_back(counter);
    auto* passives = game->AddComponent<PassiveManager>();
    if (c.card) {
      auto* card = ScriptableObject::CreateInstance<PassiveCards>();
      card->drunkenMaster = true;
      passives->activePassiveDictionary[0].push_back(Ref<PassiveCards>(card));
    }
    CharacterMovement* hero = Spawn("Hero");
    CharacterMovement* enemy = Spawn("Enemy", 3.0f);
    ASSERT_TRUE(hero && enemy);
    auto* panic = ScriptableObject::CreateInstance<CharacterMovementState>();
    panic->SetName("Panic");
    panic->fullBodyAnimationState = "";
    // Gives the enemy a panic state with a known name, so the check below can recognise it.
    DriverAccess::StandingPanic(enemy) = Ref<CharacterMovementState>(panic);
    Frames(FramesFor(1.0f));
    counter->IncreaseComboCount(c.combo);
    // The shown combo follows the raw hits a frame later, so it must catch up before the break.
    Frames(1);
    counter->ResetComboCount(hero);
    // No frame runs after the reset, so the panic has to start inside that call.
    EXPECT_EQ(StateName(enemy) == "Panic", c.panics) << c.combo << (c.card ? " with the card" : "");
    EXPECT_EQ(counter->ComboCount(), 0);
  }
}
