// The damage and knock of one hit from the combo level, the passive cards and the double-damage window.
#include <gtest/gtest.h>

#include "combat/ComboManager.h"
#include "combat/DamageData.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/scene/GameObject.h"
#include "engine/time/FrameLoop.h"
#include "progression/PassiveCards.h"
#include "progression/PassiveManager.h"

namespace {
struct Case {
  const char* what;
  bool heroKind;
  DamageSourceType source;
  float baseDamage, i;
  bool combo;     // a combo manager exists
  int level;      // player 0's combo level
  bool doubled;   // the double-damage window is open
  int punchCard;  // a passive manager exists with a card of this increasePunchDamage (-1: no manager)
  float damage;   // GetDamage(i, 0)
  float knockX;   // GetExtraForce(1, 1, 0).x with extraForce (1, 0.5, 7)
};

class DamageDataTest : public ::testing::TestWithParam<Case> {
 protected:
  void TearDown() override { FrameLoop::ResetWorld(); }
};

TEST_P(DamageDataTest, DamageAndKnock) {
  const Case& c = GetParam();
  FrameLoop::ResetWorld();
  auto* kind = ScriptableObject::CreateInstance<DamageData>();
  kind->isHeroDamage = c.heroKind;
  kind->sourceType = c.source;
  kind->baseDamage = c.baseDamage;
  kind->extraForce = Vector3(1, 0.5f, 7);
  kind->scaleExtraForceWithExtraDamage = true;
  if (c.combo) {
    auto* combos = GameObject::Create("Combos")->AddComponent<ComboManager>();
    for (int p = 0; p < 2; p++)
      combos->comboCounters.emplace_back(GameObject::Create("Combo")->AddComponent<ComboCounter>());
    combos->Counter(0)->IncreaseComboCount(10 * c.level);
    combos->Counter(1)->IncreaseComboCount(40);  // the other player's counter never counts
    FrameLoop::RunFrame(1.0f / 60);              // the counters catch up with their hits
    ASSERT_EQ(combos->Counter(0)->ComboLevel(), c.level);
    if (c.doubled) combos->Counter(0)->SetDoubleDamageFor(1);
  }
  if (c.punchCard >= 0) {
    auto* passives = GameObject::Create("Passives")->AddComponent<PassiveManager>();
    auto* card = ScriptableObject::CreateInstance<PassiveCards>();
    card->increasePunchDamage = c.punchCard;
    passives->activePassiveDictionary[0].push_back(Ref<PassiveCards>(card));
  }
  EXPECT_FLOAT_EQ(kind->GetDamage(c.i, 0), c.damage) << c.what;
  const Vector3 knock = kind->GetExtraForce(1, 1, 0);
  EXPECT_FLOAT_EQ(knock.x, c.knockX) << c.what;
  EXPECT_FLOAT_EQ(knock.y, 0.5f * c.knockX) << c.what;
  EXPECT_EQ(knock.z, 0.0f) << c.what;
}

using S = DamageSourceType;
INSTANTIATE_TEST_SUITE_P(
    Table, DamageDataTest,
    ::testing::Values(Case{"level 2, a punch card, doubled", true, S::Arm, 1, 0, true, 2, true, 1, 8, 3.0f},
                      Case{"a harmless hit stays harmless", true, S::Arm, 1, -1, true, 4, true, 1, 0, 3.5f},
                      Case{"a non-hero kind ignores the counters", false, S::Arm, 2, 0.5f, true, 4, true, 3, 2.5f, 1},
                      Case{"no combo manager: base plus bonus, factor 1 plus the passive part", true, S::Arm, 2, 1,
                           false, 0, false, 2, 3, 2},
                      Case{"level 0 still knocks twice as hard", true, S::Arm, 1, 0, true, 0, false, -1, 1, 2},
                      Case{"level 4 knocks three times", true, S::Leg, 1, 0, true, 4, false, -1, 5, 3},
                      Case{"a weapon gets no passive bonus", true, S::Weapon, 1, 0, true, 1, false, 5, 2, 2.25f},
                      Case{"a kick gets no punch card", true, S::Leg, 1, 0, true, 0, false, 2, 1, 2}),
    [](const ::testing::TestParamInfo<Case>& info) { return "Case" + std::to_string(info.index); });

TEST(DamageDataFacing, TheKnockFollowsTheHitOrTheAttackersFacing) {
  FrameLoop::ResetWorld();
  auto* kind = ScriptableObject::CreateInstance<DamageData>();
  kind->isHeroDamage = false;
  // A victim behind an attacker facing right is knocked away from the attacker...
  EXPECT_FLOAT_EQ(kind->GetExtraForce(1, -1, 0).x, -1.0f);
  // ...or to the right when the kind always follows the facing.
  kind->alwaysDamageFacingDirection = true;
  EXPECT_FLOAT_EQ(kind->GetExtraForce(1, -1, 0).x, 1.0f);
  FrameLoop::ResetWorld();
}

TEST(DamageDataRegistry, TheAuthoredKindsAreNamedValues) {
  ASSERT_NE(DamageData::PunchDamage(), nullptr);
  EXPECT_EQ(DamageData::PunchDamage()->sourceType, DamageSourceType::Arm);
  EXPECT_EQ(DamageData::KickDamage()->sourceType, DamageSourceType::Leg);
  EXPECT_EQ(DamageData::HeadButtDamage()->sourceType, DamageSourceType::Head);
  EXPECT_EQ(DamageData::GrenadeFireDamage()->damageType, DamageType::Fire);
  EXPECT_EQ(ScriptableEnum::GetValue<DamageData>("Fall Damage")->isHeroDamage, false);
  EXPECT_GE(DamageData::AllDamageDatas().size(), 7u);
}
}  // namespace
