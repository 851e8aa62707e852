// Enemy kinds by name, and the wave records.
#include <string>

#include "building/EnemyType.h"
#include "building/EnemyWaveData.h"
#include "support/EngineTest.h"

namespace {
// Checks a fixed table of enemy kinds against the getters that hand them out, then lookup by
// stored name, then the values a fresh wave record starts with. Each table row goes through its
// getter and is compared on name, boss flag, prefab and spawn locations. The lookup test compares
// pointers, so it relies on a getter returning one shared object.
class EnemyTypeTest : public EngineTest {};

TEST_F(EnemyTypeTest, EveryNamedKindIsPackagedUnderItsOwnName) {
  struct Case {
    const char* name;
    EnemyType* (*get)();
    bool boss;
  };
  const Case cases[] = {
      {"AxeEnemy", EnemyType::AxeEnemy, false},
      {"BasicEnemy", EnemyType::BasicEnemy, false},
      {"BigGuyEnemy", EnemyType::BigGuyEnemy, false},
      {"EgoEnemy", EnemyType::EgoEnemy, false},
      {"FatBoss", EnemyType::FatBoss, true},
      {"FatEnemy", EnemyType::FatEnemy, false},
      {"HugeBoss", EnemyType::HugeBoss, true},
      {"HugeSecurityGuardBoss", EnemyType::HugeSecurityGuardBoss, true},
      {"JanitorBoss", EnemyType::JanitorBoss, true},
      {"MachineGunEnemy", EnemyType::MachineGunEnemy, false},
      {"ManagerBoss", EnemyType::ManagerBoss, true},
      {"NinjaBoss", EnemyType::NinjaBoss, true},
      {"NinjaEnemy", EnemyType::NinjaEnemy, false},
      {"RangedEnemy", EnemyType::RangedEnemy, false},
      {"SecurityGuardBoss", EnemyType::SecurityGuardBoss, true},
      {"SmallSwoleBoss", EnemyType::SmallSwoleBoss, true},
      {"Wait", EnemyType::Wait, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnemyType* t = c.get();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->name(), c.name);
    // A second call must give the same object, so a kind can be compared by address.
    EXPECT_EQ(c.get(), t);
    EXPECT_EQ(t->IsBoss(), c.boss);
    // Every kind but the pause spawns a character from somewhere.
    EXPECT_EQ(t->Prefab() != nullptr, std::string(c.name) != "Wait");
    // Both sides are booleans: Wait must have an empty list, and the other kinds at least one
    // location type.
    EXPECT_EQ(t->AllowedSpawnLocationTypes().empty(), std::string(c.name) == "Wait");
  }
  // A kind added to AllEnemyTypes without a row above fails here.
  EXPECT_EQ(EnemyType::AllEnemyTypes().size(), std::size(cases));
}

// A stored name is matched exactly.
TEST_F(EnemyTypeTest, AStoredNameFindsItsKindOnlyLetterForLetter) {
  EXPECT_EQ(EnemyType::Find("BasicEnemy"), EnemyType::BasicEnemy());
  EXPECT_EQ(EnemyType::Find("basicenemy"), nullptr);
  EXPECT_EQ(EnemyType::Find(""), nullptr);
}

TEST_F(EnemyTypeTest, ANewScriptedWaveHasItsDefaults) {
  const EnemyWaveData wave;
  EXPECT_EQ(wave.name, "Wave1");
  EXPECT_EQ(wave.count, 4);
  // Exact comparison works because 0.5 and 1.0 have exact float forms.
  EXPECT_EQ(wave.whileNormalizedHealthAbove, 0.5f);
  EXPECT_EQ(wave.whileNormalizedHealthBelow, 1.0f);
}
}  // namespace
