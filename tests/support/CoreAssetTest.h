#pragma once
#include <string>

#include "engine/assets/Resources.h"
#include "support/EngineTest.h"
#include "support/Fixtures.h"

// Scene-level tests over the small asset tree in tests/fixtures/core/assets.
class CoreAssetTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UseRoot("assets");
  }
  // The game's root comes back first: the reset reloads the game's physics settings from it.
  void TearDown() override {
    Resources::SetRoot(Resources::DefaultRoot());
    EngineTest::TearDown();
  }
  static void UseRoot(const std::string& name) {
    Status root = Resources::SetRoot(FixturesDir() + "/core/" + name);
    ASSERT_TRUE(root.ok) << root.message;
  }
};
