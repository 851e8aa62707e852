#pragma once
// A hero standing on the floor, with the scene's unit, combo and experience managers, for tests that
// play hand-made state assets on it.
#include <string>

#include "character/CharacterMovement.h"
#include "character/UnitManager.h"
#include "combat/ComboCounter.h"
#include "combat/ComboManager.h"
#include "engine/assets/ScriptableObject.h"
#include "progression/Experience.h"
#include "support/DriverTest.h"

class HeroStateTest : public DriverTest {
 protected:
  CharacterMovement* hero = nullptr;
  Experience* xp = nullptr;
  void SetUp() override {
    DriverTest::SetUp();
    // Before the hero, so that it registers as a unit.
    GameObject* game = GameObject::Create("Game");
    game->AddComponent<UnitManager>();
    game->AddComponent<ComboManager>()->comboCounters.emplace_back(
        GameObject::Create("Combo")->AddComponent<ComboCounter>());
    xp = game->AddComponent<Experience>();
    hero = Standing("Hero");
    ASSERT_TRUE(hero);
  }
  // A state asset of class T that plays no animation.
  template <class T>
  static T* State(const std::string& name) {
    auto* s = ScriptableObject::CreateInstance<T>();
    s->SetName(name);
    s->fullBodyAnimationState = "";
    return s;
  }
  // A state asset that the driver's default choice leaves alone.
  template <class T>
  static T* Held(const std::string& name) {
    T* s = State<T>(name);
    s->canInterrupt = false;
    s->takeFullControl = true;
    return s;
  }
};
