#pragma once
#include <string>
#include <vector>

#include "engine/assets/JsonFields.h"
#include "engine/platform/PersistentData.h"
#include "engine/platform/PlayerPrefs.h"
#include "progression/DataManager.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

// A preference store of the test's own (the suite's test programs run side by side and would share
// one), and a data manager with six move slots and four test moves.
class SavedRunTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(PersistentData::SetDataDir(_dir.path()));
  }
  void TearDown() override {
    EngineTest::TearDown();
    PlayerPrefs::Close();
    PersistentData::UseDefaultDir();
  }

  // The data manager as a scene holds it; creation writes the first-run values when needed.
  static DataManager* MakeDataManager(CurrentScence kind = CurrentScence::GamePlay) {
    GameObject* go = GameObject::Create("Data");
    go->SetActive(false);
    auto* data = go->AddComponent<DataManager>();
    JsonFields::FromJson(nlohmann::ordered_json::parse(R"({
        "currentScence": )" + std::string("\"") + Name(kind) +
                                                       R"(",
        "playerMoves": ["move0", "move1", "move2", "move3", "move4", "move5"],
        "testMove1": "PunchRight", "testMove2": "PunchLeft", "testMove3": "Kick", "testMove4": "Kick"})"),
                         *data, "test");
    go->SetActive(true);
    return data;
  }
  static const char* Name(CurrentScence kind) { return kind == CurrentScence::Menu ? "Menu" : "GamePlay"; }

  TempDir _dir;
};
