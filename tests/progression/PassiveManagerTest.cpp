// The passive queries that remember a floor.
#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "engine/assets/JsonFields.h"
#include "progression/PassiveCards.h"
#include "progression/PassiveManager.h"
#include "support/EngineTest.h"

// A more-enemies card answers yes on a floor at least 3 above the last floor it answered yes on.
TEST(PassiveManagerTest, MoreEnemiesAnswersEveryThirdFloor) {
  Engine::ResetForTests();
  GameObject::Create("Units")->AddComponent<UnitManager>();
  auto* passives = GameObject::Create("Passives")->AddComponent<PassiveManager>();
  auto* card = ScriptableObject::CreateInstance<PassiveCards>();
  card->moreEnemies = true;
  passives->activePassiveDictionary[0] = {Ref<PassiveCards>(card)};
  GameObject* go = GameObject::Create("Hero");
  go->SetActive(false);
  go->AddComponent<PlayerInput>();
  JsonFields::FromJson(nlohmann::ordered_json{{"_factionType", "Hero"}}, *go->AddComponent<Unit>(), "test");
  go->SetActive(true);
  struct Case {
    int floor;
    bool answer;
  };
  for (const Case c : {Case{2, true}, Case{3, false}, Case{4, false}, Case{5, true}}) {
    SCOPED_TRACE(c.floor);
    go->transform()->SetPosition(Vector3(0, 4.0f * static_cast<float>(c.floor) + 1.0f, 0));
    EXPECT_EQ(passives->HasMoreEnemies(0), c.answer);
  }
  // A player with no hero gets no answer.
  EXPECT_FALSE(passives->HasMoreEnemies(1));
  Engine::ResetForTests();
}
