#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/base/Debug.h"
#include "engine/base/LibraryError.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

// Every engine test starts from empty scenes, zeroed clocks and a fresh physics world and mixer, on
// the frame clock.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::ResetForTests(); }
  void TearDown() override { Engine::ResetForTests(); }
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
