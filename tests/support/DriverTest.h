#pragma once
// Scene tests with real fighters: a Ground floor along x, the one-player manager, and characters
// copied from the game's own templates, stepped by whole frames of 1/60 s at a chosen physics step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "building/EnemyAI.h"
#include "character/CharacterInput.h"
#include "character/CharacterMovement.h"
#include "character/LayerMasks.h"
#include "engine/Engine.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "flow/PlayerManager.h"
#include "states/CharacterMovementState.h"

class DriverTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr int kGround = LayerMasks::kGroundLayer;

  void SetUp() override {
    // Keys reach the fighters as the keyboard's own events, which the engine's frame reads at the
    // start of each frame once input is started.
    Input::Start(false);
    Reset(0.008f);
  }
  void TearDown() override {
    Input::Stop();
    Engine::ResetForTests();
  }
  // A key goes down or up before the next frame, as the player's keyboard would send it.
  static void Key(KeyCode key, bool down) { ASSERT_TRUE(Input::InjectKey(key, down)); }

  // A fresh world at physics step `step`, with the floor's top at y = 0 and one player.
  void Reset(float step) {
    Engine::ResetForTests();
    Time::SetFixedDeltaTime(step);
    // Heroes start from the saved run's hit points; every test starts from a fresh run.
    PlayerPrefs::DeleteKey("currentHp");
    GameObject* floor = GameObject::Create("Floor");
    floor->SetLayer(kGround);
    floor->transform()->SetPosition(Vector3(0, -0.5f, 0));
    floor->AddComponent<BoxCollider>()->SetSize(Vector3(400, 1, 20));
    GameObject::Create("Players")->AddComponent<PlayerManager>()->totalPlayers = 1;
  }

  // A character from Templates/Characters/<name> standing at `x`. Its enemy AI is taken off, so a
  // test's own input flags steer it; a test that wants the brain adds one.
  static CharacterMovement* Spawn(const std::string& name, float x = 0.0f) {
    GameObject* original = Resources::Load<GameObject>("Templates/Characters/" + name);
    if (!original) return nullptr;
    GameObject* copy = Instantiate(original, Vector3(x, 0, 0), Quaternion::identity);
    if (!copy) return nullptr;
    if (EnemyAI* ai = copy->GetComponent<EnemyAI>()) Object::DestroyImmediate(ai);
    return copy->GetComponent<CharacterMovement>();
  }

  // The same, after a second to settle onto its feet.
  static CharacterMovement* Standing(const std::string& name, float x = 0.0f) {
    CharacterMovement* c = Spawn(name, x);
    if (c) Frames(FramesFor(1.0f));
    return c;
  }

  static void Frames(int n) {
    for (int i = 0; i < n; i++) FrameLoop::RunFrame(kFrame);
  }
  static int FramesFor(float seconds) { return static_cast<int>(std::lround(seconds / kFrame)); }

  static Vector3 TorsoPosition(const CharacterMovement* c) { return c->Torso()->worldCenterOfMass(); }
  static float TorsoUp(const CharacterMovement* c) { return c->Torso()->transform()->up().y; }
  static bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
  // The running state's asset name, or "none".
  static std::string StateName(const CharacterMovement* c) {
    const CharacterMovementState* s = c->CurrentMovementState();
    return s && s->sourceAsset ? s->sourceAsset->name() : "none";
  }
  // Whole frames until the fighter runs a state other than `name`, at most `seconds`.
  static float SecondsIn(CharacterMovement* c, const std::string& name, float seconds) {
    int n = 0;
    while (StateName(c) == name && n < FramesFor(seconds)) {
      Frames(1);
      n++;
    }
    return static_cast<float>(n) * kFrame;
  }
  static bool IsStanding(const CharacterMovement* c) { return TorsoUp(c) > 0.8f && TorsoPosition(c).y > 0.8f; }
};
