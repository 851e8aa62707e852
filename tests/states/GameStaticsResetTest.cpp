// The game's statics that outlive a scene are back to their start values after the engine's reset
// between tests, so no test inherits another's counters or lists.
#include <gtest/gtest.h>

#include <functional>

#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "character/PlayerInput.h"
#include "combat/EarthquakeCollisionTriggerer.h"
#include "combat/StampCollisionTriggerer.h"
#include "engine/Engine.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "progression/PlayerPromotion.h"
#include "states/AlternatingAnimationMovementState.h"
#include "states/MoveSettings.h"
#include "support/PlayerInputAccess.h"

namespace {
// One static under test: `spoil` moves it off its start value, `atStart` tells whether it holds
// that value, and `what` names the row when an expectation fails.
struct Case {
  const char* what;
  std::function<void()> spoil;
  std::function<bool()> atStart;
};

TEST(GameStaticsResetTest, EveryRegisteredStaticIsBackToItsStartAfterTheReset) {
  Engine::ResetForTests();
  const Case cases[] = {
      {"bosses defeated", [] { PlayerPromotion::bossesDefeated = 4; },
       [] { return PlayerPromotion::bossesDefeated == 0; }},
      {"difficulty", [] { PlayerPromotion::difficultyLevel = 2; },
       [] { return PlayerPromotion::difficultyLevel == 0; }},
      {"alternating plays",
       [] {
         // PlayAnimation takes both components by reference, so a throwaway character is built for
         // it. The count it raises belongs to the class, not to this instance.
         GameObject* go = GameObject::Create("Player");
         ScriptableObject::CreateInstance<AlternatingAnimationMovementState>()->PlayAnimation(
             *go->AddComponent<CharacterMovement>(), *go->AddComponent<CharacterPhysics>());
       },
       [] { return AlternatingAnimationMovementState::PlayCount() == 0; }},
      {"placing moves",
       [] {
         // This call toggles, so it turns placing on only because the reset before this row left
         // it off.
         GameObject::Create("Settings")->AddComponent<MoveSettings>()->CanPlaceMoves();
         // The toggle also writes the preference, which a later MoveSettings would read at its
         // first frame, so the key is removed again.
         PlayerPrefs::DeleteKey(MoveSettings::kPreferenceKey);
       },
       [] { return !MoveSettings::PlacesMovesByHand(); }},
      {"player inputs",
       [] {
         PlayerInputAccess::PlayerInputs().emplace_back(GameObject::Create("Player")->AddComponent<PlayerInput>());
       },
       [] { return PlayerInputAccess::PlayerInputs().empty(); }},
      {"stick threshold", [] { PlayerInputAccess::StickThreshold() = 0.9f; },
       [] { return PlayerInputAccess::StickThreshold() == 0.5f; }},
      {"last stamp", [] { StampCollisionTriggerer::SetLastStampTime(12.0f); },
       [] { return StampCollisionTriggerer::LastStampTime() == 0.0f; }},
      {"last earthquake", [] { EarthquakeCollisionTriggerer::SetLastEarthquakeTime(12.0f); },
       [] { return EarthquakeCollisionTriggerer::LastEarthquakeTime() == 0.0f; }},
  };
  for (const Case& c : cases) {
    c.spoil();
    // Guards the row itself: a `spoil` that changed nothing would let the check after the reset
    // pass without proving anything.
    EXPECT_FALSE(c.atStart()) << c.what;
    // Resetting inside the loop gives the next row a fresh start, so its result does not depend on
    // the rows before it.
    Engine::ResetForTests();
    EXPECT_TRUE(c.atStart()) << c.what;
  }
}
}  // namespace
