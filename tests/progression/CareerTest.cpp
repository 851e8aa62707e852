// Archetypes, the career record and the unlocks: their keys, the unlock order and the career kept
// over a restart of the game.
#include <string>
#include <vector>

#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Health.h"
#include "engine/assets/JsonFields.h"
#include "engine/platform/PlayerPrefs.h"
#include "progression/DataManager.h"
#include "progression/GameProgressManager.h"
#include "progression/OfficeArchitype.h"
#include "progression/PlayerPromotion.h"
#include "progression/UnlockManager.h"
#include "tests/progression/SavedRunFixture.h"

namespace {
class CareerTest : public SavedRunTest {
 protected:
  // The run scene's unlock bookkeeping over the given packaged archetypes, by index.
  static UnlockManager* Unlocks(const std::vector<std::string>& archetypes) {
    GameObject* go = GameObject::Create("Unlocks");
    go->SetActive(false);
    auto* unlocks = go->AddComponent<UnlockManager>();
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const std::string& a : archetypes) list.push_back("Archetypes/" + a);
    JsonFields::FromJson(
        nlohmann::ordered_json{{"unlocked", std::vector<int>(archetypes.size(), 0)}, {"_archetypes", list}}, *unlocks,
        "test");
    go->SetActive(true);
    return unlocks;
  }
  static PlayerPromotion* Record() { return GameObject::Create("Record")->AddComponent<PlayerPromotion>(); }
  // The game ends and starts again: every scene and static gone, the store closed and reopened.
  static void Restart() {
    PlayerPrefs::Close();
    Engine::ResetForTests();
  }
};
}  // namespace

// StartingHealth is the authored health plus the saved bonus, whatever its sign.
TEST_F(CareerTest, StartingHealthAddsTheSavedBonus) {
  struct Case {
    const char* archetype;
    int bonus, health;
  };
  const Case cases[] = {{"First Day", 0, 12}, {"Beef Cake", 0, 16}, {"Weeb", 3, 13}, {"Jogger", -2, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.archetype);
    DataManager::SetHealthMaxBonus(c.bonus);
    OfficeArchitype* archetype = ScriptableEnum::GetValue<OfficeArchitype>(c.archetype);
    ASSERT_TRUE(archetype);
    EXPECT_EQ(archetype->StartingHealth(), c.health);
  }
}

// A hero of 12.9 maximum health on an archetype of 10 banks 2; the archetype then starts at 12.
TEST_F(CareerTest, SavingHealthBanksTheWholeGain) {
  GameObject::Create("Units")->AddComponent<UnitManager>();
  GameObject* go = GameObject::Create("Hero");
  go->SetActive(false);
  go->AddComponent<PlayerInput>();
  JsonFields::FromJson(nlohmann::ordered_json{{"_factionType", "Hero"}}, *go->AddComponent<Unit>(), "test");
  go->AddComponent<Health>()->maxHealth = 12.9f;
  go->SetActive(true);
  OfficeArchitype* weeb = OfficeArchitype::Weeb();
  ASSERT_EQ(weeb->startingHealth, 10);
  weeb->SaveHealth();
  EXPECT_EQ(DataManager::HealthMaxBonus(), 2);
  EXPECT_EQ(weeb->StartingHealth(), 12);
}

// Open-at-start archetypes stay open; a key of 0 or below is locked; trophies keep the highest.
TEST_F(CareerTest, UnlockAndTrophyKeysOfAnArchetype) {
  OfficeArchitype* first = OfficeArchitype::FirstDay();
  OfficeArchitype* jogger = OfficeArchitype::Jogger();
  EXPECT_TRUE(first->IsUnlocked());
  first->Lock();
  EXPECT_TRUE(first->IsUnlocked());
  for (const int key : {0, -1}) {
    PlayerPrefs::SetInt("Archetype_Unlock_Jogger", key);
    EXPECT_FALSE(jogger->IsUnlocked()) << key;
  }
  EXPECT_EQ(jogger->GetTrophy(), -1);
  jogger->AwardTrophy(0);
  EXPECT_EQ(jogger->GetTrophy(), 0);
  jogger->AwardTrophy(2);
  jogger->AwardTrophy(1);
  EXPECT_EQ(PlayerPrefs::GetInt("Archetype_Trophy_Jogger"), 2);
  jogger->Unlock();
  EXPECT_EQ(PlayerPrefs::GetInt("Archetype_Unlock_Jogger"), 1);
  jogger->Lock();
  EXPECT_FALSE(jogger->IsUnlocked());
  EXPECT_FALSE(PlayerPrefs::HasKey("Archetype_Trophy_Jogger"));
}

// 12 promotions and 2 bosses against an archetype needing 10 and 3: locked (its "Unlock" key
// written as 0); the third boss makes something new, the next check unlocks it, and its "Unlock"
// key is no longer written while trophies still are.
TEST_F(CareerTest, ArchetypesUnlockInOrderOfTheCareerAndStopWritingTheirKey) {
  // Ego Maniac: 0 promotions, 1 boss; Delegator: 15 promotions, 2 bosses; Conservative: 40 and 5.
  UnlockManager* unlocks = Unlocks({"First Day", "Ego Maniac", "Delegator", "Conservative"});
  PlayerPromotion::overallPromotionLevel = 16;
  PlayerPromotion::bossesDefeated = 1;
  unlocks->UnlockArchetypes();
  EXPECT_TRUE(unlocks->IsUnlocked(0));
  EXPECT_TRUE(unlocks->IsUnlocked(1));
  EXPECT_FALSE(unlocks->IsUnlocked(2));
  EXPECT_EQ(PlayerPrefs::GetInt("Unlock 2", -1), 0);
  EXPECT_FALSE(unlocks->CheckIfSomethingNewIsUnlocked());
  PlayerPromotion::bossesDefeated = 2;
  EXPECT_TRUE(unlocks->CheckIfSomethingNewIsUnlocked());
  unlocks->UnlockArchetypes();
  EXPECT_TRUE(unlocks->IsUnlocked(2));
  EXPECT_TRUE(OfficeArchitype::Delegator()->IsUnlocked());
  EXPECT_FALSE(unlocks->IsUnlocked(3));
  EXPECT_FALSE(unlocks->CheckIfSomethingNewIsUnlocked());
  // Once unlocked, the index key stays as it was written while locked.
  PlayerPrefs::SetInt("Unlock 2", 7);
  PlayerPrefs::SetInt("Trophy 2", 7);
  unlocks->SaveUnlocks();
  EXPECT_EQ(PlayerPrefs::GetInt("Unlock 2"), 7);
  EXPECT_EQ(PlayerPrefs::GetInt("Trophy 2"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Unlock 3", -1), 0);
}

// Five bosses leave the editor locked, six unlock it; a run of two archetypes at difficulty 2
// gives both their trophy flag and trophy 2 unless one held a higher one.
TEST_F(CareerTest, TheEditorAndTheTrophiesOfARun) {
  UnlockManager* unlocks = Unlocks({"First Day", "Weeb", "Slob"});
  EXPECT_FALSE(unlocks->TryUnlockCustomGame(5));
  EXPECT_FALSE(unlocks->HasUnlockedCustomGame());
  EXPECT_TRUE(unlocks->TryUnlockCustomGame(6));
  EXPECT_EQ(PlayerPrefs::GetInt("HasUnlockedCustomGame"), 1);
  EXPECT_FALSE(unlocks->CanUnlockCustomGame(9));

  GameObject* progress = GameObject::Create("Progress");
  progress->SetActive(false);
  progress->AddComponent<GameProgressManager>()->InitProgress(
      std::vector<OfficeArchitype*>{OfficeArchitype::FirstDay(), OfficeArchitype::Weeb()});
  OfficeArchitype::Weeb()->AwardTrophy(3);
  PlayerPromotion::difficultyLevel = 2;
  unlocks->UnlockTrophy();
  EXPECT_TRUE(unlocks->HasTrophy(0));
  EXPECT_TRUE(unlocks->HasTrophy(1));
  EXPECT_FALSE(unlocks->HasTrophy(2));
  EXPECT_EQ(OfficeArchitype::FirstDay()->GetTrophy(), 2);
  EXPECT_EQ(OfficeArchitype::Weeb()->GetTrophy(), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("Trophy 1"), 1);
  unlocks->RaiseWage();
  EXPECT_EQ(PlayerPrefs::GetInt("MinimumWage"), 1);
}

// A career written, the game ended and started again: the record, unlocks, trophies, wage and
// editor come back from the store, and a "Trophy" key of an archetype with no trophy gives it one.
TEST_F(CareerTest, ASavedCareerComesBackAfterARestart) {
  {
    PlayerPromotion* record = Record();
    record->SetPromotionLevel(3);
    PlayerPromotion::overallPromotionLevel = 21;
    PlayerPromotion::bossesDefeated = 2;
    PlayerPromotion::difficultyLevel = 1;
    PlayerPromotion::friendsName = "Sam";
    record->SavePlayerPromotion();
    UnlockManager* unlocks = Unlocks({"First Day", "Jogger", "Slob"});
    unlocks->UnlockArchetypes();
    unlocks->TryUnlockCustomGame(6);
    unlocks->RaiseWage();
    PlayerPrefs::SetInt("Trophy 2", 1);
  }
  Restart();
  EXPECT_EQ(PlayerPromotion::overallPromotionLevel, 0);
  PlayerPromotion* record = Record();
  EXPECT_EQ(record->PromotionLevel(), 3);
  EXPECT_EQ(PlayerPromotion::overallPromotionLevel, 21);
  EXPECT_EQ(PlayerPromotion::bossesDefeated, 2);
  EXPECT_EQ(PlayerPromotion::difficultyLevel, 1);
  EXPECT_EQ(PlayerPromotion::friendsName, "Sam");
  UnlockManager* unlocks = Unlocks({"First Day", "Jogger", "Slob"});
  EXPECT_TRUE(unlocks->IsUnlocked(1));
  EXPECT_TRUE(OfficeArchitype::Jogger()->IsUnlocked());
  EXPECT_FALSE(unlocks->IsUnlocked(2));
  EXPECT_TRUE(unlocks->HasUnlockedCustomGame());
  EXPECT_EQ(unlocks->MinimumWage(), 1);
  EXPECT_EQ(OfficeArchitype::Slob()->GetTrophy(), 0);
  // A new run starts the run's count again and keeps the career's.
  record->ResetPromotion();
  Restart();
  record = Record();
  EXPECT_EQ(record->PromotionLevel(), 0);
  EXPECT_EQ(PlayerPromotion::bossesDefeated, 0);
  EXPECT_EQ(PlayerPromotion::overallPromotionLevel, 21);
}

// The end of a touch run keeps the career and the unlocks.
TEST_F(CareerTest, TheEndOfARunKeepsTheCareer) {
  DataManager* data = MakeDataManager();
  Record()->SavePlayerPromotion();
  PlayerPromotion::overallPromotionLevel = 9;
  PlayerPromotion::Instance()->SavePlayerPromotion();
  OfficeArchitype::Jogger()->Unlock();
  OfficeArchitype::Jogger()->AwardTrophy(1);
  Unlocks({"First Day"})->TryUnlockCustomGame(6);
  data->ClearDataNew();
  Restart();
  Record();
  EXPECT_EQ(PlayerPromotion::overallPromotionLevel, 9);
  EXPECT_TRUE(OfficeArchitype::Jogger()->IsUnlocked());
  EXPECT_EQ(OfficeArchitype::Jogger()->GetTrophy(), 1);
  EXPECT_TRUE(Unlocks({"First Day"})->HasUnlockedCustomGame());
}
