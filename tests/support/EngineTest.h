#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/base/LibraryError.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

// Every engine test starts from empty scenes and zeroed clocks, on the frame clock.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FrameLoop::ResetWorld();
    Time::UseFrameClock(true);
  }
  void TearDown() override {
    FrameLoop::ResetWorld();
    SceneManager::ClearBuildList();
  }
};

// Shared event log for hook-order tests.
inline std::vector<std::string>& Events() {
  static std::vector<std::string> e;
  return e;
}

// The message of the LibraryError a call raises, or "no error".
template <class F>
std::string ErrorOf(F&& f) {
  try {
    f();
  } catch (const LibraryError& e) {
    return e.Message();
  }
  return "no error";
}
