#pragma once
// The humanoid fighter template on a fresh physics world: a floor on the ground layer and one
// fighter standing on it, stepped at a chosen physics step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "character/CharacterPhysics.h"
#include "character/LayerMasks.h"
#include "character/MaintainHeight.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"

inline constexpr const char* kHumanoidTemplate = "Templates/Characters/Humanoid";
inline constexpr int kGroundLayer = LayerMasks::kGroundLayer;

class FighterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    SetStep(0.02f);
  }
  void TearDown() override {
    Engine::ResetForTests();
    SceneManager::ClearBuildList();
  }

  void SetStep(float step) {
    _step = step;
    Time::SetFixedDeltaTime(step);
  }
  // A static floor whose top is at y = 0, on the ground layer the fighters stand on.
  static GameObject* Floor() {
    GameObject* go = GameObject::Create("Floor");
    go->SetLayer(kGroundLayer);
    go->transform()->SetPosition(Vector3(0, -0.5f, 0));
    go->AddComponent<BoxCollider>()->SetSize(Vector3(60, 1, 60));
    return go;
  }
  // A fighter with its feet at `at`, playing `state` (none when empty).
  static CharacterPhysics* Fighter(Vector3 at = Vector3::zero, const std::string& state = "Idle") {
    GameObject* original = Resources::Load<GameObject>(kHumanoidTemplate);
    if (!original) {
      ADD_FAILURE() << "no template " << kHumanoidTemplate;
      return nullptr;
    }
    GameObject* root = Instantiate(original, at, Quaternion::identity);
    auto* body = root->GetComponent<CharacterPhysics>();
    if (!body) ADD_FAILURE() << "the template has no CharacterPhysics";
    if (body && !state.empty() && body->GetAnimator()) body->GetAnimator()->Play(state);
    return body;
  }
  // One frame of one physics step.
  void Frames(int n) {
    for (int i = 0; i < n; i++) FrameLoop::RunFrame(_step);
  }
  void Seconds(float s) { Frames(static_cast<int>(std::lround(s / _step))); }
  static Rigidbody* Part(CharacterPhysics* body, const std::string& name) {
    for (const Ref<Rigidbody>& rb : body->Rigidbodies())
      if (rb && rb->gameObject()->name() == name) return rb.get();
    return nullptr;
  }

  float _step = 0.02f;
};
