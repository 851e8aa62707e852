#pragma once
// The keyboard road's shipped scenes, played through the keyboard: a fixture that loads them from
// the repository's assets and presses keys frame by frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/UiSystem.h"

class KeyboardRoadTest : public ::testing::Test {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

 protected:
  void SetUp() override {
    Engine::ResetForTests();
    Input::Start(false);
    UiSystem::Start();
    ASSERT_TRUE(Resources::SetRoot(Resources::DefaultRoot()));
    Engine::LoadBuildList();
    // A stand-in for the run: the hand-over is under test, not the building.
    SceneManager::RegisterScene(2, "Run", [](Scene& s) { GameObject::Create("Run", &s); });
    PlayerPrefs::DeleteAll();
  }
  void TearDown() override {
    UiSystem::Stop();
    Input::Stop();
    Engine::ResetForTests();
  }

 public:
  static std::string Active() {
    const Scene* s = SceneManager::GetActiveScene();
    return s ? s->name() : std::string();
  }
  static void Run(float seconds) { FrameLoop::RunFrames(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
  static void Press(KeyCode key) {
    Input::InjectKey(key, true);
    FrameLoop::RunFrame(kFrame);
    Input::InjectKey(key, false);
    FrameLoop::RunFrame(kFrame);
  }
  // Loads a scene and lets its first frames run.
  static void Open(const std::string& scene) {
    SceneManager::LoadScene(scene);
    Run(0.5f);
  }
  // Frames until another scene is active (at most `seconds`); its name.
  static std::string NextScene(float seconds) {
    const std::string from = Active();
    for (int i = 0; i < static_cast<int>(seconds / kFrame) && Active() == from; i++) FrameLoop::RunFrame(kFrame);
    return Active();
  }
};
