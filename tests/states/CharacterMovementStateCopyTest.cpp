// A play's copy of a state takes its asset's authored fields through the field list, except the ones
// the state's classes keep back, which stay at a fresh object's defaults.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableObject.h"
#include "states/CharacterMovementState.h"
#include "support/EngineTest.h"

namespace {
using json = nlohmann::ordered_json;

class CharacterMovementStateCopyTest : public EngineTest {};

struct CopyRow {
  const char* asset;
  json authored;                      // set on the asset, on top of its file
  std::vector<std::string> keptBack;  // besides the move card
};

// The move card, the conditions that chose the asset and the gun's ammunition stay with the asset.
const std::vector<std::string> kCard = {"indexIcon",    "moveName", "moveDescription", "_conditions",
                                        "combinedMove", "isGun",    "maxAmmo",         "isDummyUpgrade"};

json Card() {
  return {{"indexIcon", 9},
          {"moveName", "Card"},
          {"moveDescription", "Says what it does"},
          {"_conditions", json::array({{{"_isInAir", true},
                                        {"_isOnGround", false},
                                        {"_isNotTumbling", false},
                                        {"_isNotOnFire", false},
                                        {"_affectedByToxicOdours", false},
                                        {"_affectedByBoredom", false},
                                        {"alternateState", "MovementStates/HumanDive"}}})},
          {"combinedMove", "MovementStates/HumanDive"},
          {"isGun", true},
          {"maxAmmo", 3},
          {"isDummyUpgrade", true},
          {"legJointFollowForceM", 0.25},
          {"startSound", "SoundBanks/Barf"},
          {"damageData", "DamageData/Choke Damage"},
          {"showWeaponType", "Axe"}};
}
}  // namespace

TEST_F(CharacterMovementStateCopyTest, ACopyCarriesTheAuthoredFieldsAndNotTheKeptBackOnes) {
  const std::vector<CopyRow> rows = {
      {"MovementStates/HumanProjectile",
       {{"riseSpeed", 9.5}, {"diveState", "MovementStates/HumanDive"}},
       {"riseSpeed"}},
      {"MovementStates/ClimbLadder", {{"_climbRate", 0.75}, {"ladderClimbSound", "SoundBanks/ComboBreak"}}, {}},
      {"MovementStates/ChargeForward", {{"counter", 3.5}, {"slowAmount", 0.125}, {"direction", -1}}, {}},
      {"MovementStates/ForceChoke", {{"chokeCount", 5}, {"strangleLoop", "SoundBanks/ComboBreak"}}, {}},
  };
  for (const CopyRow& row : rows) {
    SCOPED_TRACE(row.asset);
    auto* file = Resources::Load<CharacterMovementState>(row.asset);
    ASSERT_TRUE(file);
    // A copy of the loaded asset, so the loaded one stays as authored for other tests.
    CharacterMovementState* asset = Instantiate(file);
    ASSERT_TRUE(asset);
    json authored = Card();
    authored.update(row.authored);
    ASSERT_TRUE(JsonFields::FromJson(authored, *asset, row.asset));

    auto* copy = dynamic_cast<CharacterMovementState*>(ScriptableObject::CreateInstance(asset->GetType()));
    auto* fresh = ScriptableObject::CreateInstance(asset->GetType());
    ASSERT_TRUE(copy && fresh);
    copy->CopyValues(*asset);
    EXPECT_EQ(copy->sourceAsset.get(), asset);
    EXPECT_EQ(copy->name(), asset->name() + " Instance");

    const json a = JsonFields::ToJson(*asset), c = JsonFields::ToJson(*copy), d = JsonFields::ToJson(*fresh);
    for (auto& [key, value] : authored.items()) EXPECT_EQ(a[key], value) << key << " was not authored";
    for (auto& [key, value] : a.items()) {
      if (key == "sourceAsset") continue;
      const bool keptBack =
          std::count(kCard.begin(), kCard.end(), key) || std::count(row.keptBack.begin(), row.keptBack.end(), key);
      EXPECT_EQ(c[key], keptBack ? d[key] : value) << key << (keptBack ? " was copied" : " was not copied");
    }
  }
}
