// The shipped blast, fart and barf moves hold together in play: the hero plays each state and its
// clip's events reach whoever stands where the move aims.
#include <gtest/gtest.h>

#include <string>

#include "character/UnitManager.h"
#include "engine/assets/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "presentation/EffectsController.h"
#include "states/CharacterMovementState.h"
#include "support/RigEventTest.h"

namespace {
// Plays each shipped move on a hero standing between two enemies and records who gets stunned and
// whether barf particles appear. Every case builds its own units, effects and fighters, so nothing
// carries over from the move before. The effects service must hold the particle system before the
// move plays.
class BlastMovesContentTest : public RigEventTest {};
}  // namespace

TEST_F(BlastMovesContentTest, EachMoveReachesTheEnemyItAimsAt) {
  struct Case {
    const char* state;
    bool hitsAhead, hitsBehind, barfs;
  };
  const Case cases[] = {
      {"Shout", true, false, false}, {"ForcePush", true, false, false}, {"ThunderClap", true, true, false},
      {"Fart", false, true, false},  {"Barf", false, false, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.state);
    Reset(0.008f);
    GameObject::Create("Units")->AddComponent<UnitManager>();
    auto* effects = GameObject::Create("Effects")->AddComponent<EffectsController>();
    auto* barf = GameObject::Create("Barf")->AddComponent<ParticleSystem>();
    // With its own emission off, the system holds particles only if the move emits them.
    barf->DisableEmission();
    effects->barfParticles = Ref<ParticleSystem>(barf);
    CharacterMovement* hero = Standing("Hero");
    CharacterMovement* ahead = Spawn("Enemy", 1.3f);
    CharacterMovement* behind = Spawn("Enemy", -1.3f);
    ASSERT_TRUE(hero && ahead && behind);
    Frames(2);
    auto* state = Resources::Load<CharacterMovementState>(std::string("MovementStates/") + k.state);
    ASSERT_TRUE(state);
    // Facing 1 is towards positive x, so the enemy at 1.3 is ahead and the one at -1.3 behind.
    hero->ForceFacingDirection(1);
    ASSERT_TRUE(hero->PlayMovementState(state, true));
    bool aheadHit = false, behindHit = false;
    for (int i = 0; i < FramesFor(1.0f); i++) {
      Frames(1);
      // The flag latches, since a stun may wear off before the second is over.
      aheadHit = aheadHit || ahead->IsStunned();
      behindHit = behindHit || behind->IsStunned();
    }
    EXPECT_EQ(aheadHit, k.hitsAhead);
    EXPECT_EQ(behindHit, k.hitsBehind);
    // Read once at the end, so some particles must outlive the window.
    EXPECT_EQ(barf->particleCount() > 0, k.barfs);
  }
}
