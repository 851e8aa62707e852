/*
 * Checks that EnemyInput turns an AI's nine decisions into the input flags that the movement code
 * reads. A scripted AI stands in for the real one: a test sets its fields, EnemyInput asks for
 * them through GetInput on each Update, and the edge queries or the enemy's movement show the
 * outcome. The last test runs the whole chain on the game's enemy template.
 */
#include <gtest/gtest.h>

#include "building/EnemyAI.h"
#include "character/EnemyInput.h"
#include "support/DriverTest.h"
#include "support/EngineTest.h"

namespace {
// An AI whose decisions the test sets: it writes them the way the enemy AI does, every flag each
// frame.
class ScriptedAI : public EnemyAI {
  CO_OBJECT(ScriptedAI, EnemyAI)
 public:
  bool up = false, down = false, left = false, right = false, primary = false, melee = false, jump = false,
       facingUp = false, facingDown = false;
  int calls = 0;
  void GetInput(bool& u, bool& d, bool& l, bool& r, bool& p, bool& m, bool& j, bool& fu, bool& fd) override {
    // Counting the calls lets a test show how often the input asks for decisions.
    calls++;
    u = up, d = down, l = left, r = right, p = primary, m = melee, j = jump, fu = facingUp, fd = facingDown;
  }
};
CO_REGISTER(ScriptedAI, EnemyAI) {}

class EnemyInputTest : public EngineTest {};
}  // namespace

TEST_F(EnemyInputTest, TheAIsNineDecisionsBecomeTheFlagsAfterTheBaseUpdate) {
  GameObject* enemy = GameObject::Create("Enemy");
  auto* ai = enemy->AddComponent<ScriptedAI>();
  auto* input = enemy->AddComponent<EnemyInput>();
  EXPECT_EQ(input->AI(), ai);
  ai->up = ai->left = ai->melee = ai->jump = ai->facingDown = true;
  input->secondary = input->submit = true;  // nobody but the AI writes here; the AI leaves these
  input->Update();
  EXPECT_TRUE(input->up && input->left && input->melee && input->jump && input->facingDown);
  EXPECT_FALSE(input->down || input->right || input->primary || input->facingUp);
  EXPECT_TRUE(input->PressJump()) << "the previous-frame copies were taken before the AI wrote";
  EXPECT_TRUE(input->PressMelee());
  input->FixedUpdate();
  EXPECT_TRUE(input->PressJumpFixedUpdate());
  ai->jump = false;
  input->Update();
  EXPECT_FALSE(input->jump);
  EXPECT_TRUE(input->wasJump);
  // Two Update calls, two questions: the FixedUpdate between them must not ask the AI again.
  EXPECT_EQ(ai->calls, 2);
}

TEST_F(EnemyInputTest, WithoutAnAIItIsAPlainInputRecord) {
  auto* input = GameObject::Create("Worker")->AddComponent<EnemyInput>();
  EXPECT_EQ(input->AI(), nullptr);
  // With no AI to ask, the flags stay as they are, all false here, and nothing may fail on the
  // null.
  input->Update();
  input->FixedUpdate();
  EXPECT_FALSE(input->PressJump() || input->PressPrimary() || input->HoldingLeftOrRight());
}

TEST_F(EnemyInputTest, AnAIListedAfterTheInputIsFoundByTheFirstFrame) {
  GameObject* enemy = GameObject::Create("Enemy");
  auto* input = enemy->AddComponent<EnemyInput>();
  auto* ai = enemy->AddComponent<ScriptedAI>();
  ai->right = true;
  // The AI did not exist when the input was added, so the input has to look for it again by the
  // time this frame updates.
  FrameLoop::RunFrame(1.0f / 60.0f);
  EXPECT_EQ(input->AI(), ai);
  EXPECT_TRUE(input->right);
}

namespace {
class EnemyDriverTest : public DriverTest {
 protected:
  // The game's enemy with the AI's input in place of its bare record, set up before it wakes.
  CharacterMovement* SpawnDrivenEnemy(ScriptedAI*& ai) {
    GameObject* holder = GameObject::Create("Holder");
    holder->SetActive(false);
    GameObject* original = Resources::Load<GameObject>("Templates/Characters/Enemy");
    if (!original) return nullptr;
    GameObject* enemy = Instantiate(original, holder->transform());
    // The plain record goes at once, so that the movement finds EnemyInput as its only
    // CharacterInput when it wakes.
    Object::DestroyImmediate(enemy->GetComponent<CharacterInput>());
    // The scripted seat replaces the template's own brain.
    Object::DestroyImmediate(enemy->GetComponent<EnemyAI>());
    // Added only after the template's AI is gone, since a lookup for EnemyAI matches ScriptedAI
    // too.
    ai = enemy->AddComponent<ScriptedAI>();
    enemy->AddComponent<EnemyInput>();
    // The enemy wakes here, with both new components already in place.
    holder->SetActive(true);
    return enemy->GetComponent<CharacterMovement>();
  }
};
}  // namespace

TEST_F(EnemyDriverTest, AnEnemyRunsWhereItsAIHoldsTheStick) {
  ScriptedAI* ai = nullptr;
  CharacterMovement* enemy = SpawnDrivenEnemy(ai);
  ASSERT_TRUE(enemy);
  ASSERT_TRUE(dynamic_cast<EnemyInput*>(enemy->Input()));
  // A second to settle, so that x0 is not taken while the enemy is still landing.
  Frames(FramesFor(1.0f));
  const float x0 = TorsoPosition(enemy).x;
  ai->right = true;
  Frames(FramesFor(1.0f));
  EXPECT_EQ(StateName(enemy), "Run");
  EXPECT_GT(TorsoPosition(enemy).x, x0 + 1.0f);
  ai->right = false;
  Frames(FramesFor(1.0f));
  EXPECT_NE(StateName(enemy), "Run");
}
