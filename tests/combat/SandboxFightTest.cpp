#include <gtest/gtest.h>

#include "character/CharacterMovement.h"
#include "combat/ComboManager.h"
#include "combat/Health.h"
#include "combat/SpecialAbilities.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "progression/MoveListObject.h"

// The shipped Sandbox, played from the keyboard: the hero walks up to the enemy and attacks. This
// is the whole road of a hit: press, move list, clip events, hit volume, health, combo and meter.
class SandboxFightTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  void SetUp() override {
    Engine::ResetForTests();
    Input::Start(false);
    PlayerPrefs::DeleteKey("currentHp");
    ASSERT_TRUE(Resources::SetRoot(Resources::DefaultRoot()));
    Engine::LoadBuildList();
    SceneManager::LoadScene("Sandbox");
    FrameLoop::RunFrames(1);
  }
  void TearDown() override {
    Input::Stop();
    Engine::ResetForTests();
  }
  static void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s / kFrame + 0.5f); i++) FrameLoop::RunFrame(kFrame);
  }
  static void Tap(KeyCode key) {
    ASSERT_TRUE(Input::InjectKey(key, true));
    Seconds(0.1f);
    ASSERT_TRUE(Input::InjectKey(key, false));
  }
};

TEST_F(SandboxFightTest, TheHeroWalksUpToTheEnemyAndItsAttacksLand) {
  GameObject* heroObject = GameObject::Find("Hero");
  GameObject* enemyObject = GameObject::Find("Enemy");
  ASSERT_TRUE(heroObject && enemyObject);
  CharacterMovement* hero = heroObject->GetComponent<CharacterMovement>();
  Health* enemy = enemyObject->GetComponent<Health>();
  ASSERT_TRUE(hero && enemy);
  ASSERT_TRUE(hero->MoveList());
  EXPECT_GE(hero->MoveList()->MovesCount(), 1);
  ASSERT_TRUE(ComboManager::HasInstance() && SpecialAbilities::HasInstance());
  ComboCounter* combo = ComboManager::Instance()->Counter(0);
  ASSERT_TRUE(combo);

  Seconds(0.8f);
  ASSERT_TRUE(Input::InjectKey(KeyCode::D, true));
  Seconds(0.3f);
  ASSERT_TRUE(Input::InjectKey(KeyCode::D, false));
  Seconds(0.3f);
  const float before = enemy->CurrentHealth();
  const Rigidbody* heroTorso = hero->Torso();
  const Rigidbody* enemyTorso = enemyObject->GetComponent<CharacterMovement>()->Torso();
  for (int i = 0; i < 3; i++) {
    // A hit knocks the enemy back; the hero steps up to it again, as a player would.
    for (int step = 0; step < 8 && enemyTorso->worldCenterOfMass().x - heroTorso->worldCenterOfMass().x > 1.1f; step++)
      Tap(KeyCode::D);
    Tap(KeyCode::Space);
    Seconds(0.6f);
  }
  EXPECT_LT(enemy->CurrentHealth(), before);
  EXPECT_GE(combo->CurrentCombo(), 1);
  // The enemy dropped from the ceiling has filled a tenth already with its fall.
  EXPECT_GT(SpecialAbilities::Instance()->specialAbilityAmount, 0.15f);
  EXPECT_EQ(hero->MoveIndex(), 3);
}
