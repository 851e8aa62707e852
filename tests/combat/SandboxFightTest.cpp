#include <gtest/gtest.h>

#include "building/EnemyAI.h"
#include "character/CharacterMovement.h"
#include "combat/Abilities.h"
#include "combat/ComboManager.h"
#include "combat/Health.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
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
    // The sandbox's enemies stand still for these hits: their brains are taken out.
    for (EnemyAI* ai : FindObjectsOfType<EnemyAI>(true)) Object::DestroyImmediate(ai);
  }
  void Reload() {
    TearDown();
    SetUp();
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

// Mashing beside a standing enemy lands a string: each hit's recoil and stagger leave the enemy in
// reach of the next move, which steps in after it, and a press after a strike starts the next move.
TEST_F(SandboxFightTest, ThreePressesBesideAStandingEnemyLandAtLeastTwoHits) {
  for (const float every : {0.25f, 0.3f, 0.4f}) {
    SCOPED_TRACE(every);
    Reload();
    CharacterMovement* hero = GameObject::Find("Hero")->GetComponent<CharacterMovement>();
    GameObject* enemyObject = GameObject::Find("Enemy");
    ASSERT_TRUE(hero && enemyObject);
    const Rigidbody* heroTorso = hero->Torso();
    const Rigidbody* enemyTorso = enemyObject->GetComponent<CharacterMovement>()->Torso();
    Health* enemy = enemyObject->GetComponent<Health>();
    // Up to the enemy, then a breath, as a player would stop before swinging.
    Seconds(0.5f);
    ASSERT_TRUE(Input::InjectKey(KeyCode::D, true));
    for (int i = 0; i < 120 && enemyTorso->worldCenterOfMass().x - heroTorso->worldCenterOfMass().x > 0.8f; i++)
      FrameLoop::RunFrame(kFrame);
    ASSERT_TRUE(Input::InjectKey(KeyCode::D, false));
    Seconds(0.6f);
    ASSERT_LT(enemyTorso->worldCenterOfMass().x - heroTorso->worldCenterOfMass().x, 1.0f);
    float health = enemy->CurrentHealth();
    int hits = 0;
    const int frames = static_cast<int>(every / kFrame + 0.5f);
    for (int press = 0; press < 3; press++) {
      ASSERT_TRUE(Input::InjectKey(KeyCode::Space, true));
      for (int f = 0; f < frames + (press == 2 ? 60 : 0); f++) {
        if (f == 5) {
          ASSERT_TRUE(Input::InjectKey(KeyCode::Space, false));
        }
        FrameLoop::RunFrame(kFrame);
        if (enemy->CurrentHealth() < health) hits++;
        health = enemy->CurrentHealth();
      }
    }
    EXPECT_GE(hits, 2);
    EXPECT_EQ(hero->MoveIndex(), 3) << "every press started a move";
  }
}
