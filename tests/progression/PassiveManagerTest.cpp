// The passive queries, the numbers the passives change, and maximum health shared between players.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "character/CharacterMovement.h"
#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/ComboCounter.h"
#include "combat/ComboManager.h"
#include "combat/Health.h"
#include "engine/assets/JsonFields.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/ObjectQueries.h"
#include "flow/PlayerManager.h"
#include "presentation/DestroyAfterTime.h"
#include "progression/DataManager.h"
#include "progression/GameProgressManager.h"
#include "progression/OfficeArchitype.h"
#include "progression/PassiveCards.h"
#include "progression/PassiveManager.h"
#include "support/EngineTest.h"
#include "tests/progression/SavedRunFixture.h"

namespace {
// A standing hero of player `p` on floor `floor`.
Unit* Hero(int p, int floor = 0, float maxHealth = 12.0f) {
  GameObject* go = GameObject::Create("Hero " + std::to_string(p));
  // Kept off while the fields are filled in, so that the components wake with their player number,
  // faction and maximum health in place.
  go->SetActive(false);
  JsonFields::FromJson(nlohmann::ordered_json{{"_playerNumber", p}}, *go->AddComponent<PlayerInput>(), "test");
  JsonFields::FromJson(nlohmann::ordered_json{{"_factionType", "Hero"}}, *go->AddComponent<Unit>(), "test");
  go->AddComponent<Health>()->maxHealth = maxHealth;
  // Floors are 4 units high and the hero stands 1 above the ground of its floor: floor 0 is y 1,
  // floor 2 is y 9.
  go->transform()->SetPosition(Vector3(0, 4.0f * static_cast<float>(floor) + 1.0f, 0));
  go->SetActive(true);
  return go->GetComponent<Unit>();
}

// Heals by the difference, which is negative when the target is lower: from 12 to 5 it heals by
// -7. No damage call is made, so damage rules play no part in the setup.
void SetTo(Health* health, float value) { health->ReceiveHealing(value - health->CurrentHealth()); }

PassiveCards* Card(const std::function<void(PassiveCards&)>& edit) {
  auto* card = ScriptableObject::CreateInstance<PassiveCards>();
  edit(*card);
  return card;
}
}  // namespace

// A more-enemies card answers yes on a floor at least 3 above the last floor it answered yes on.
TEST(PassiveManagerTest, MoreEnemiesAnswersEveryThirdFloor) {
  // The plain TESTs in this file have no fixture to clean up for them, so each resets the engine
  // at its start and again at its end.
  Engine::ResetForTests();
  GameObject::Create("Units")->AddComponent<UnitManager>();
  auto* passives = GameObject::Create("Passives")->AddComponent<PassiveManager>();
  passives->activePassiveDictionary[0] = {Ref<PassiveCards>(Card([](PassiveCards& c) { c.moreEnemies = true; }))};
  Unit* hero = Hero(0);
  struct Case {
    int floor;
    bool answer;
  };
  // The order of the cases matters, because the manager remembers the floor of its last yes. After
  // the yes on 2, floors 3 and 4 are 1 and 2 above it and get a no; 5 is 3 above it and gets a
  // yes.
  for (const Case c : {Case{2, true}, Case{3, false}, Case{4, false}, Case{5, true}}) {
    SCOPED_TRACE(c.floor);
    // Moves the same hero and keeps the same manager, since a new manager would have forgotten the
    // last yes.
    hero->transform()->SetPosition(Vector3(0, 4.0f * static_cast<float>(c.floor) + 1.0f, 0));
    EXPECT_EQ(passives->HasMoreEnemies(0), c.answer);
  }
  // A player with no hero gets no answer.
  EXPECT_FALSE(passives->HasMoreEnemies(1));
  Engine::ResetForTests();
}

// Each passive against the query it changes: the answer with no card, and with two cards (so sums
// and counts show).
TEST(PassiveManagerTest, EachPassiveChangesItsQuery) {
  struct Case {
    const char* name;
    std::function<void(PassiveCards&)> edit;
    // Returns double so that one table can hold flags, counts and amounts; a bool answer turns
    // into 0 or 1.
    std::function<double(PassiveManager&)> query;
    double without, withTwo;
  };
  // The last column shows how two equal cards combine. A flag stays at 1, amounts add up (ammo
  // supply 2 + 2 = 4, groin pain 1.5 + 1.5 = 3), and credit taker counts its cards. Health per
  // move gives 2 cards x 4 moves = 8. Reduce damage does not add up: two cards of 1 still answer
  // 1.
  const std::vector<Case> cases = {
      {"toxic odours", [](PassiveCards& c) { c.toxicOdours = true; },
       [](PassiveManager& m) { return m.AreOdoursToxic(0); }, 0, 1},
      {"big head", [](PassiveCards& c) { c.bigHead = true; }, [](PassiveManager& m) { return m.HasBigHead(0); }, 0, 1},
      {"basic training", [](PassiveCards& c) { c.basicTraining = true; },
       [](PassiveManager& m) { return m.HasBasicTraining(); }, 0, 1},
      {"drunken master", [](PassiveCards& c) { c.drunkenMaster = true; },
       [](PassiveManager& m) { return m.HasDrunkenMaster(0); }, 0, 1},
      {"body odour", [](PassiveCards& c) { c.bodyOdour = true; },
       [](PassiveManager& m) { return m.DoesHeroSmellBad(0); }, 0, 1},
      {"ammo supply", [](PassiveCards& c) { c.increaseAmmoSupply = 2; },
       [](PassiveManager& m) { return m.ExtraAmmo(0); }, 0, 4},
      {"miss one move", [](PassiveCards& c) { c.canMissAttackWithoutBreakingCombo = true; },
       [](PassiveManager& m) { return m.CanMissOneMove(0); }, 0, 1},
      {"idle", [](PassiveCards& c) { c.ignoreAllDamageWhenIdle = true; },
       [](PassiveManager& m) { return m.IgnoreDamageWhenIdle(0); }, 0, 1},
      {"health per move", [](PassiveCards& c) { c.increaseMaxHealthPerMove = true; },
       [](PassiveManager& m) { return m.CalculateIncreasedMaxHealth(4, 0); }, 0, 8},
      {"ninja run", [](PassiveCards& c) { c.ninjaRun = true; }, [](PassiveManager& m) { return m.HasNinjaRun(0); }, 0,
       1},
      {"loud mouth", [](PassiveCards& c) { c.loudMouth = true; }, [](PassiveManager& m) { return m.HasLoudMouth(0); },
       0, 1},
      {"credit taker", [](PassiveCards& c) { c.creditTaker = true; },
       [](PassiveManager& m) { return m.HowMuchCreditIsTaken(0); }, 0, 2},
      {"rock hard", [](PassiveCards& c) { c.rockHard = true; }, [](PassiveManager& m) { return m.IsRockHard(0); }, 0,
       1},
      {"scrounger", [](PassiveCards& c) { c.scrounger = true; }, [](PassiveManager& m) { return m.IsAScrounger(); }, 0,
       1},
      {"groin pain", [](PassiveCards& c) { c.groinPainTime = 1.5f; },
       [](PassiveManager& m) { return m.ExtraGroinPain(0); }, 0, 3},
      {"reduce damage", [](PassiveCards& c) { c.reduceDamage = 1; },
       [](PassiveManager& m) { return m.ReduceDamage(0); }, 0, 1},
      {"stick to walls", [](PassiveCards& c) { c.enemiesStickToWalls = true; },
       [](PassiveManager& m) { return m.EnemiesStickToWalls(); }, 0, 1},
      {"screaming", [](PassiveCards& c) { c.screamingCorpses = true; },
       [](PassiveManager& m) { return m.ScreamingCorpses(); }, 0, 1},
      {"farting corpses", [](PassiveCards& c) { c.corpsesCanFart = true; },
       [](PassiveManager& m) { return m.CanCorpsesFart(0); }, 0, 1},
      {"pacifist", [](PassiveCards& c) { c.pacifist = true; }, [](PassiveManager& m) { return m.IsPacifist(0); }, 0, 1},
      {"clumsy", [](PassiveCards& c) { c.clumsyEnemies = true; },
       [](PassiveManager& m) { return m.EnemiesAreClumsy(); }, 0, 1},
      {"groin vampire", [](PassiveCards& c) { c.stealHealthGroin = 0.5f; },
       [](PassiveManager& m) { return m.HasGroinVampirePassive(0); }, 0, 1},
      {"punch", [](PassiveCards& c) { c.increasePunchDamage = 1; },
       [](PassiveManager& m) { return m.ExtraDamage(DamageSourceType::Arm, 0); }, 0, 2},
      {"kick", [](PassiveCards& c) { c.increaseKickDamage = 2; },
       [](PassiveManager& m) { return m.ExtraDamage(DamageSourceType::Leg, 0); }, 0, 4},
      {"head", [](PassiveCards& c) { c.increaseHeadDamage = 3; },
       [](PassiveManager& m) { return m.ExtraDamage(DamageSourceType::Head, 0); }, 0, 6},
      {"punch is not a kick", [](PassiveCards& c) { c.increasePunchDamage = 1; },
       [](PassiveManager& m) { return m.ExtraDamage(DamageSourceType::Leg, 0); }, 0, 0},
      {"ammo cards", [](PassiveCards& c) { c.increaseAmmoSupply = 3; },
       [](PassiveManager& m) {
         // The maximum is worked out here and read back on the next line, so the order is fixed.
         // It counts cards and does not add their amounts: two cards of 3 give 2, not 6, unlike
         // ExtraAmmo.
         m.CalculateMaxAmmo(0);
         return m.ExtraMaxAmmo();
       },
       0, 2},
      {"combo efficiency", [](PassiveCards& c) { c.comboEfficiency = 0.05f; },
       [](PassiveManager& m) {
         // Players count from 0 and combo counters from 1, so the result for player 0 is read from
         // counter 1. The base 0.1 grows by 0.05 for each card, to 0.2.
         m.SetComboMultiplier(0);
         return static_cast<double>(ComboManager::Instance()->Counter(1)->comboMultiplier);
       },
       0.1f, 0.1f + 0.05f + 0.05f},
      {"vampire", [](PassiveCards& c) { c.stealHealth = 1.5f; },
       [](PassiveManager& m) {
         // The effect shows in the hero's health and not in a return value, so the answer without
         // cards is the starting 5. Two cards of 1.5 add 3, which makes 8.
         m.VampirePassive(0);
         return UnitManager::Instance()->GetHero(0)->GetHealth()->CurrentHealth();
       },
       5, 8},
      {"combo heal", [](PassiveCards& c) { c.increaseHealthCombo = true; },
       [](PassiveManager& m) {
         m.IncreaseHealthCombo(5, 0);  // too short a combo
         m.IncreaseHealthCombo(6, 0);
         // Health rises by 0.1 over all three calls, so asking again at the same count must not
         // pay a second time.
         m.IncreaseHealthCombo(6, 0);  // the same move again
         return UnitManager::Instance()->GetHero(0)->GetHealth()->CurrentHealth();
       },
       5, 5.1f},
      {"re-roll heal", [](PassiveCards& c) { c.reRollsHeal = true; },
       [](PassiveManager& m) {
         // Both cards together lift the hero from 5 to its maximum of 12 and not beyond.
         m.PerformReroll(0);
         return UnitManager::Instance()->GetHero(0)->GetHealth()->CurrentHealth();
       },
       5, 12},
  };
  for (const Case& c : cases) {
    for (const bool owned : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (owned ? " with two cards" : " without"));
      // Everything is rebuilt for each run, because some queries leave marks behind, such as
      // changed health or a stored multiplier, that would leak into the next case.
      Engine::ResetForTests();
      GameObject::Create("Units")->AddComponent<UnitManager>();
      GameObject* combos = GameObject::Create("Combos");
      // The manager is off while its counters are added, so that it wakes with one for each of the
      // two players.
      combos->SetActive(false);
      auto* manager = combos->AddComponent<ComboManager>();
      for (int i = 0; i < 2; i++)
        manager->comboCounters.emplace_back(GameObject::Create("Counter")->AddComponent<ComboCounter>());
      combos->SetActive(true);
      auto* passives = GameObject::Create("Passives")->AddComponent<PassiveManager>();
      Health* health = Hero(0)->GetHealth();
      // Starts the hero below its maximum of 12, since a healing card would show nothing on a full
      // hero.
      SetTo(health, 5.0f);
      // Gives player 0 an empty set of cards, so the run without cards asks about a known player
      // who owns nothing.
      passives->AddPassiveDictionary(0);
      // Puts two separate cards straight into the dictionary. This goes around AddPassive, so the
      // query is measured without whatever adding a card sets off.
      if (owned)
        for (int i = 0; i < 2; i++) passives->activePassiveDictionary[0].emplace_back(Card(c.edit));
      // Compared with a tolerance, as values such as 0.1 + 0.05 + 0.05 are not exact in floating
      // point.
      EXPECT_NEAR(c.query(*passives), owned ? c.withTwo : c.without, 1e-6);
    }
  }
  Engine::ResetForTests();
}

// Player one's cards are player one's: a kill by player two heals nothing, and player two's
// questions answer no.
TEST(PassiveManagerTest, APlayersCardsAnswerOnlyForThatPlayer) {
  Engine::ResetForTests();
  GameObject::Create("Units")->AddComponent<UnitManager>();
  auto* passives = GameObject::Create("Passives")->AddComponent<PassiveManager>();
  passives->activePassiveDictionary[0].emplace_back(Card([](PassiveCards& c) {
    c.stealHealth = 1.0f;
    c.bigHead = true;
  }));
  passives->AddPassiveDictionary(1);
  Health* two = Hero(1)->GetHealth();
  SetTo(two, 5.0f);
  // If player one's card counted here, player two would rise from 5 to 6.
  passives->VampirePassive(1);
  EXPECT_EQ(two->CurrentHealth(), 5.0f);
  EXPECT_FALSE(passives->HasBigHead(1));
  // This question names no player: a card held by player one is enough for a yes.
  EXPECT_TRUE(passives->AlreadyHasPassive(passives->activePassiveDictionary[0][0].get()));
  Engine::ResetForTests();
}

// The first hit on a floor is ignored once, for whichever player; the next floor up ignores again.
TEST(PassiveManagerTest, TheFirstHitOnEachNewFloorIsIgnoredOnce) {
  Engine::ResetForTests();
  GameObject::Create("Units")->AddComponent<UnitManager>();
  auto* passives = GameObject::Create("Passives")->AddComponent<PassiveManager>();
  passives->activePassiveDictionary[0].emplace_back(Card([](PassiveCards& c) { c.ignoreFirstDamageOnFloor = true; }));
  Unit* hero = Hero(0, 1);
  EXPECT_TRUE(passives->CanIgnoreDamage(0));
  // Asking uses up the floor's one ignored hit, so the same question gets a different answer the
  // second time. Calling it just to look would cost the player that hit.
  EXPECT_FALSE(passives->CanIgnoreDamage(0));
  // y 9 is floor 2 (4 x 2 + 1), one above the floor where the hero started.
  hero->transform()->SetPosition(Vector3(0, 9.0f, 0));
  EXPECT_TRUE(passives->CanIgnoreDamage(0));
  Engine::ResetForTests();
}

namespace {
// A run scene's players with Employee (12 health) and their passives, rebuilt at each level exit.
class SharedHealthTest : public SavedRunTest {
 protected:
  void Scene(int players) {
    GameObject* game = GameObject::Create("Game");
    // Off until the player count and the starting archetype are set, so that the managers wake
    // with both in place.
    game->SetActive(false);
    game->AddComponent<UnitManager>();
    game->AddComponent<PlayerManager>()->totalPlayers = players;
    auto* progress = game->AddComponent<GameProgressManager>();
    JsonFields::FromJson(nlohmann::ordered_json::parse(R"({"startingArchitype": "Archetypes/Employee"})"), *progress,
                         "test");
    game->SetActive(true);
    progress->InitProgress(std::vector<OfficeArchitype*>(static_cast<size_t>(players), OfficeArchitype::FirstDay()));
    // Has to be set before NextLevel, which makes this many heroes and card sets.
    _players = players;
    NextLevel();
  }
  // The next level's run scene: new heroes, a new passive manager holding the same cards.
  void NextLevel() {
    // Stays empty on the first call, when there is no earlier passive manager to take cards from.
    std::map<int, std::vector<Ref<PassiveCards>>> owned;
    if (_passives) {
      // Copied before the manager is destroyed, because the dictionary goes with it; the copied
      // references carry the cards over to the new one.
      owned = _passives->activePassiveDictionary;
      Object::DestroyImmediate(_passives->gameObject());
    }
    // Removed at once and not at the end of a frame, so that the old heroes are gone before new
    // ones with the same player numbers appear.
    for (GameObject* hero : _heroes) Object::DestroyImmediate(hero);
    _heroes.clear();
    for (int p = 0; p < _players; p++) _heroes.push_back(Hero(p)->gameObject());
    _passives = GameObject::Create("Passives")->AddComponent<PassiveManager>();
    for (int p = 0; p < _players; p++) _passives->AddPassiveDictionary(p);
    // Overwrites the empty sets made just above. A player with no saved cards keeps an empty set
    // and so still has an entry.
    for (auto& [p, cards] : owned) _passives->activePassiveDictionary[p] = cards;
    // Comes last because it needs both the new heroes and the restored cards. Run earlier, it
    // would leave the new heroes without their extra health.
    _passives->CalculateHeroMaxHealth();
  }
  // Asks the unit manager for the hero, so the value belongs to whoever is registered for that
  // player after the latest rebuild.
  float Max(int p) const { return UnitManager::Instance()->GetHero(p)->GetHealth()->maxHealth; }

  // Ten promotions, each player taking a card of 2 more health, each followed by a ride; every
  // third ride leaves the level for a fresh run scene. The maximum of player one at the end.
  float TenPromotionsAndRides(int players) {
    Engine::ResetForTests();
    // The reset has ended the objects these pointers refer to. Left set, they would make NextLevel
    // read and destroy objects that no longer exist.
    _passives = nullptr;
    _heroes.clear();
    // Clears the banked bonus by hand, so that the run for two players does not start with what
    // the run for one player saved.
    DataManager::SetHealthMaxBonus(0);
    // Marked as repeatable because the same card is handed to each player ten times.
    PassiveCards* extra = Card([](PassiveCards& c) {
      c.increaseMaxHealth = 2;
      c.canRepeat = true;
    });
    Scene(players);
    for (int round = 1; round <= 10; round++) {
      for (int p = 0; p < players; p++) _passives->AddPassive(p, extra);
      // Banks the health after every round, even when no level exit follows. A bonus counted both
      // from the bank and from the cards would push the final maximum too high.
      OfficeArchitype::FirstDay()->SaveHealth();
      // New scenes come after rounds 3, 6 and 9. Round 10 is taken and banked without one, so the
      // final figure covers both restored cards and a fresh one.
      if (round % 3 == 0) NextLevel();
    }
    return Max(0);
  }

  PassiveManager* _passives = nullptr;
  std::vector<GameObject*> _heroes;
  int _players = 1;
};
}  // namespace

// Taking 2 health ten times over rides and level exits: 12 + 20 for one player, the same whole shared
// by two, however often the bonus is banked.
TEST_F(SharedHealthTest, TwoPlayersKeepTheMaximumOnePlayersWouldHaveSharedOut) {
  // Guards the checks below: the expected totals hold only if the archetype loads and starts at
  // 12.
  ASSERT_TRUE(OfficeArchitype::FirstDay());
  ASSERT_EQ(OfficeArchitype::FirstDay()->startingHealth, 12);
  const float one = TenPromotionsAndRides(1);
  EXPECT_EQ(one, 32.0f);
  // Two players take twenty cards, 40 health on paper, yet each ends at 16. Together that is 32,
  // the same whole that one player reaches with ten cards.
  const float two = TenPromotionsAndRides(2);
  EXPECT_EQ(two, 16.0f);
  EXPECT_EQ(Max(1), 16.0f);
}

// 12 starting health and 2 extra health: 14; a rise heals by the difference.
TEST_F(SharedHealthTest, ARecomputeAddsTheCardsAndHealsTheRise) {
  Scene(1);
  Health* health = UnitManager::Instance()->GetHero(0)->GetHealth();
  SetTo(health, 4.0f);
  // Set on the hero's Health and not through a card, so the recompute has to take this field into
  // account as well.
  health->extraHealth = 2;
  // The maximum rises from 12 to 14 and current health by the same 2, from 4 to 6. The hero is not
  // filled up to the new maximum.
  _passives->CalculateHeroMaxHealth();
  EXPECT_EQ(health->maxHealth, 14.0f);
  EXPECT_EQ(health->CurrentHealth(), 6.0f);
}

// Five lucky-bullet cards make a sure drop: the game's pickup appears at the kill, thrown upward.
TEST(PassiveManagerTest, ALuckyKillDropsTheBulletPickupThrownUpward) {
  Engine::ResetForTests();
  GameObject* go = GameObject::Create("Passives");
  // Off until the prefab field is filled in, so that the manager wakes with its pickup already
  // set.
  go->SetActive(false);
  auto* passives = go->AddComponent<PassiveManager>();
  JsonFields::FromJson(nlohmann::ordered_json{{"_luckyBulletPrefab", "Templates/Props/LuckyBullet"}}, *passives,
                       "test");
  go->SetActive(true);
  // Tried first without any card, so a pickup found later can come only from the second call.
  passives->ConsiderSpawningLuckyBullet(Vector3(2, 1, 0), 0);
  EXPECT_FALSE(FindObjectOfType<DestroyAfterTime>(false));
  for (int i = 0; i < 5; i++)
    passives->activePassiveDictionary[0].emplace_back(Card([](PassiveCards& c) { c.luckyBullet = true; }));
  passives->ConsiderSpawningLuckyBullet(Vector3(2, 1, 0), 0);
  auto* pickup = FindObjectOfType<DestroyAfterTime>(false);
  // Stops the test here if nothing dropped, because the lines below use the pickup and its body
  // directly.
  ASSERT_TRUE(pickup);
  Rigidbody* body = pickup->GetComponent<Rigidbody>();
  ASSERT_TRUE(body);
  EXPECT_EQ(pickup->transform()->position(), Vector3(2, 1, 0));
  // The upward speed is checked as a lower bound and not as an exact value. Sideways speed is left
  // open, but z must be exactly 0, which keeps the pickup in the plane of the kill.
  EXPECT_GT(body->velocity().y, 2.0f);
  EXPECT_EQ(body->velocity().z, 0.0f);
  Engine::ResetForTests();
}
