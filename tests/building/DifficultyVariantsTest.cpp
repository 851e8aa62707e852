// Difficulty: raised health and the variant a floor piece shows.
#include "building/ActivateBasedOnDifficulty.h"
#include "building/AdjustHealthBasedOnDifficulty.h"
#include "combat/Health.h"
#include "progression/PlayerPromotion.h"
#include "support/EngineTest.h"
#include "support/PropsTestAccess.h"

namespace {
// Checks how the static difficulty level changes pieces as they start up. Each case sets the level
// first, then creates its objects and runs a frame, after which the health or the shown variant is
// read.
class DifficultyVariantsTest : public EngineTest {
 protected:
  static void Frame() { FrameLoop::RunFrame(1.0f / 60); }
};
}  // namespace

TEST_F(DifficultyVariantsTest, HealthIsRaisedByTheDifficultyMultiplier) {
  // Level 1 multiplies by 1.3 and level 2 by 1.6, while levels outside the range, 3 and -1, leave
  // health alone. The result is a whole number: 25 * 1.3 = 32.5 gives 32.
  struct Case {
    int difficulty;
    float maxHealth, expected;
  } cases[] = {{0, 10, 10}, {1, 10, 13}, {2, 10, 16}, {3, 10, 10}, {-1, 10, 10}, {1, 25, 32}, {2, 45, 72}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " health " << c.maxHealth);
    Engine::ResetForTests();
    PlayerPromotion::difficultyLevel = c.difficulty;
    GameObject* go = GameObject::Create("Boss");
    auto* health = go->AddComponent<Health>();
    health->maxHealth = c.maxHealth;
    go->AddComponent<AdjustHealthBasedOnDifficulty>();
    Frame();
    EXPECT_FLOAT_EQ(health->maxHealth, c.expected);
    // Current health must follow the raised maximum, or the boss would start wounded.
    EXPECT_FLOAT_EQ(health->CurrentHealth(), c.expected);
  }
}

// The total of the lowering chance is shared: at difficulty 2 every third piece shows variant 1; at
// difficulty 0 the lowering changes nothing.
TEST_F(DifficultyVariantsTest, EveryThirdVariantShowsTheLevelBelow) {
  struct Case {
    int difficulty;
    int shown[4];
  } cases[] = {{2, {2, 2, 1, 2}}, {1, {1, 1, 0, 1}}, {0, {0, 0, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    // Each case expects its count to begin afresh; a total carried over from four earlier pieces
    // would shift which piece is lowered.
    Engine::ResetForTests();
    PlayerPromotion::difficultyLevel = c.difficulty;
    for (int i = 0; i < 4; i++) {
      GameObject* variants[3];
      for (GameObject*& v : variants) v = GameObject::Create("Variant");
      auto* a = GameObject::Create("Piece")->AddComponent<ActivateBasedOnDifficulty>();
      PropsTestAccess::SetVariants(a, variants[0], variants[1], variants[2]);
      // A frame per piece lets the pieces draw on the shared total in creation order.
      Frame();
      // Exactly one variant may be active: at difficulty 2 the third piece (i = 2) shows index 1
      // and hides 0 and 2.
      for (int k = 0; k < 3; k++) EXPECT_EQ(variants[k]->activeSelf(), k == c.shown[i]) << "piece " << i;
    }
  }
}

// Two variants may be one object: it stays shown.
TEST_F(DifficultyVariantsTest, AVariantSharedByTwoLevelsStaysShown) {
  PlayerPromotion::difficultyLevel = 2;
  GameObject* easy = GameObject::Create("Easy");
  GameObject* hard = GameObject::Create("Hard");
  auto* a = GameObject::Create("Piece")->AddComponent<ActivateBasedOnDifficulty>();
  // The same object fills levels 1 and 2, so hiding the unused level 1 entry must not switch off
  // the chosen one.
  PropsTestAccess::SetVariants(a, easy, hard, hard);
  Frame();
  EXPECT_TRUE(hard->activeSelf());
  EXPECT_FALSE(easy->activeSelf());
}
