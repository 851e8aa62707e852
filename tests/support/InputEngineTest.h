#pragma once
#include "engine/input/Input.h"
#include "support/EngineTest.h"

// An engine test whose input arrives only through the input layer's injection and simulation
// hooks (no platform events), one Input::Update at a time.
class InputEngineTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Input::Start(false);
  }
  void TearDown() override {
    Input::Stop();
    EngineTest::TearDown();
  }
};
