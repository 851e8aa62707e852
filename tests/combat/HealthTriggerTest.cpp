// Scripted reactions on real fighters: when a character's health trigger fires, what its reactions
// do, and how a state that takes full control is held.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "building/BonusPresentSpawnPoint.h"
#include "building/EnemyAI.h"
#include "building/PresentSpawner.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/CharacterHealthTrigger.h"
#include "engine/assets/JsonFields.h"
#include "engine/base/Debug.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/Transform.h"
#include "flow/SceneFadeOutWipe.h"
#include "support/AuthoredFields.h"
#include "support/BuildingTestAccess.h"
#include "support/RigEventTest.h"

namespace {
class HealthTriggerTest : public RigEventTest {
 protected:
  // A fighter with `hp` hit points and a trigger whose reaction is to log and drop a present, so
  // each firing can be counted.
  static CharacterHealthTrigger* Triggered(CharacterMovement*& c, float hp, const std::string& name = "Enemy") {
    c = Spawn(name);
    if (!c) return nullptr;
    GiveHealth(c, hp);
    auto* t = c->gameObject()->AddComponent<CharacterHealthTrigger>();
    EXPECT_TRUE(JsonFields::FromJson({{"_spawnPresent", true}}, *t, "test"));
    Frames(2);
    return t;
  }
  // An authored flag as the field list holds it.
  static bool Flag(CharacterHealthTrigger* t, const char* name) { return JsonFields::ToJson(*t)[name].get<bool>(); }
  static void SetHealth(CharacterMovement* c, float hp) {
    c->GetHealth()->SetCurrentHealth(hp);
    Frames(1);
  }
};
}  // namespace

// A single hit from full to a fifth passes half, a third and a quarter: all three fire in that
// frame, in that order, and never again.
TEST_F(HealthTriggerTest, ABigDropFiresEveryShareItPassesInOrder) {
  CharacterMovement* c = nullptr;
  CharacterHealthTrigger* t = Triggered(c, 10.0f);
  ASSERT_TRUE(t);
  ASSERT_TRUE(JsonFields::FromJson(
      {{"_triggerWhenHalfHealth", true}, {"_triggerWhenThirdHealth", true}, {"_triggerWhenQuarterHealth", true}}, *t,
      "test"));
  LogCapture log;
  SetHealth(c, 2.0f);
  std::vector<std::string> lines;
  for (const LogCapture::Line& l : log.Lines())
    if (l.text == "Spawn Present " || l.text == "Trigger at third health ") lines.push_back(l.text);
  EXPECT_EQ(lines, (std::vector<std::string>{"Spawn Present ", "Trigger at third health ", "Spawn Present ",
                                             "Spawn Present "}));
  EXPECT_FALSE(Flag(t, "_triggerWhenHalfHealth") || Flag(t, "_triggerWhenThirdHealth") ||
               Flag(t, "_triggerWhenQuarterHealth"));
  log.Clear();
  SetHealth(c, 1.0f);
  EXPECT_EQ(log.Count("Spawn Present "), 0);
}

// What counts as a drop: only a fall below the health last seen at a drop; healing is not
// remembered. The count flags fire once at their count.
TEST_F(HealthTriggerTest, DropsCountOnlyBelowTheHealthLastSeen) {
  struct Case {
    const char* name;
    bool hurt, twice;
    std::vector<float> health;  // one value per frame
    std::vector<int> firings;   // presents dropped after each frame
    int hurtCount;
  };
  const Case cases[] = {
      {"twice alone", false, true, {9, 8, 7, 6}, {0, 1, 1, 1}, 4},
      {"first hurt", true, false, {9, 8}, {1, 1}, 2},
      {"healed above the last drop", false, true, {40, 90, 60, 30}, {0, 0, 0, 1}, 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Reset(0.008f);
    CharacterMovement* c = nullptr;
    CharacterHealthTrigger* t = Triggered(c, 100.0f);
    ASSERT_TRUE(t);
    ASSERT_TRUE(JsonFields::FromJson({{"_triggerWhenHurt", k.hurt}, {"_triggerWhenHurtTwice", k.twice}}, *t, "test"));
    LogCapture log;
    for (size_t i = 0; i < k.health.size(); i++) {
      SetHealth(c, k.health[i]);
      EXPECT_EQ(log.Count("Spawn Present "), k.firings[i]) << "after " << k.health[i];
    }
    EXPECT_EQ(t->HurtCount(), k.hurtCount);
  }
}

// Ending the level asks the wipe to fade when there is one; without one the line is still logged
// and the rest of the reactions still happen: the present drops on the character's floor and the
// worker turns on the hero.
TEST_F(HealthTriggerTest, EndingTheLevelWithoutAWipeStillRunsTheRest) {
  for (bool wipe : {false, true}) {
    SCOPED_TRACE(wipe ? "with a wipe" : "without a wipe");
    Reset(0.008f);
    if (wipe) GameObject::Create("Wipe")->AddComponent<SceneFadeOutWipe>();
    GameObject::Create("Units")->AddComponent<UnitManager>();
    auto* spawner = GameObject::Create("Presents")->AddComponent<PresentSpawner>();
    // The character's floor, known to the building, with one present marker on it.
    auto* generator = GameObject::Create("Building")->AddComponent<LevelGenerator>();
    generator->SetEnabled(false);
    GameObject* floorObject = GameObject::Create("Floor Holder");
    BuildingTestAccess::AddFloor(generator, floorObject->AddComponent<FloorHolder>());
    GameObject* point = GameObject::Create("Present Point");
    point->transform()->SetParent(floorObject->transform());
    point->transform()->SetPosition(Vector3(4, 1, 2));
    point->AddComponent<BonusPresentSpawnPoint>();
    GameObject* gift = GameObject::Create("Gift");
    for (const char* kind : {"_promotionPresentPrefab", "_healthPresentPrefab", "_ammoPresentPrefab",
                             "_trapPresentPrefab", "_xpPresentPrefab"})
      Author(*spawner, kind, gift);
    CharacterMovement* hero = Spawn("Hero", -3.0f);
    ASSERT_TRUE(hero);
    CharacterMovement* c = Spawn("Worker");
    ASSERT_TRUE(c);
    EnemyAI* ai = c->gameObject()->AddComponent<EnemyAI>();
    auto* t = c->gameObject()->AddComponent<CharacterHealthTrigger>();
    ASSERT_TRUE(JsonFields::FromJson(
        {{"_triggerWhenHurt", true}, {"_endLevel", true}, {"_spawnPresent", true}, {"_becomeEnemy", true}}, *t,
        "test"));
    Frames(2);
    LogCapture log;
    SetHealth(c, c->GetHealth()->CurrentHealth() * 0.5f);
    EXPECT_EQ(log.Count("End level "), 1);
    EXPECT_EQ(log.Count("Spawn Present "), 1);
    std::vector<Transform*> gifts;
    for (Transform* o : FindObjectsOfType<Transform>(true))
      if (o->gameObject() != gift && o->gameObject()->name().find("Gift") != std::string::npos) gifts.push_back(o);
    ASSERT_EQ(gifts.size(), 1u);
    // At the floor's spawn point, in the play plane, at three quarters of the size.
    EXPECT_NEAR(gifts[0]->position().x, 4.0f, 1e-4f);
    EXPECT_NEAR(gifts[0]->position().z, 0.0f, 1e-4f);
    EXPECT_NEAR(gifts[0]->localScale().x, 0.75f, 1e-4f);
    EXPECT_EQ(c->GetUnit()->Faction(), FactionType::Enemy);
    EXPECT_EQ(ai->TargetUnit(), hero->GetUnit());
    EXPECT_TRUE(ai->IsAgressive());
  }
}

// A state that takes full control is held for a quarter of a second: replayed when something else
// replaced it, but a state still running is left alone (each play is a new copy, so asking again
// would restart a state that may interrupt itself every frame).
TEST_F(HealthTriggerTest, AHeldStateIsReplayedOnlyWhenReplaced) {
  for (bool replaced : {false, true}) {
    SCOPED_TRACE(replaced ? "replaced" : "left running");
    Reset(0.008f);
    auto* held = ScriptableObject::CreateInstance<CharacterMovementState>();
    held->SetName("Held");
    held->takeFullControl = true;
    held->canInterruptWithSameState = true;
    held->canInterrupt = false;
    auto* other = ScriptableObject::CreateInstance<CharacterMovementState>();
    other->SetName("Other");
    other->takeFullControl = true;
    CharacterMovement* c = nullptr;
    CharacterHealthTrigger* t = Triggered(c, 10.0f);
    ASSERT_TRUE(t);
    ASSERT_TRUE(JsonFields::FromJson({{"_spawnPresent", false}, {"_triggerWhenHurt", true}}, *t, "test"));
    t->SetPlayMovementState(held);
    LogCapture log;
    SetHealth(c, 9.0f);
    const CharacterMovementState* first = c->CurrentMovementState();
    ASSERT_EQ(StateName(c), "Held");
    if (replaced) c->PlayMovementState(other, true);
    Frames(FramesFor(0.4f));
    EXPECT_EQ(StateName(c), "Held");
    EXPECT_EQ(log.Count("Play movement state  Held"), replaced ? 2 : 1);
    if (!replaced) {
      EXPECT_EQ(c->CurrentMovementState(), first);
    }
  }
}
