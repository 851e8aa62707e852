// The shipped menu: a key press on the play button walks the hero right into the ground-floor
// elevator, and the run scene follows 1.3 s after the hero gets there.
#include <gtest/gtest.h>

#include "character/CharacterMovement.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/services/Services.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"
#include "flow/MenuControl.h"
#include "progression/DataManager.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

class MenuControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::ResetForTests();
    Input::Start(false);
    UiSystem::Start();  // the event system turns Space into the play button's submit
    ASSERT_TRUE(Resources::SetRoot(Resources::DefaultRoot()));
    Engine::LoadBuildList();
    // A stand-in for the run: the hand-over is what is under test, not the building.
    SceneManager::RegisterScene(2, "Run", [](Scene& s) { GameObject::Create("Run", &s); });
    Services::LocalAnalyticsSdk().ClearEvents();
    SceneManager::LoadScene("Menu");
    FrameLoop::RunFrames(30, kFrame);  // the hero settles on the ground floor
    menu = FindMenu();
  }
  void TearDown() override {
    UiSystem::Stop();
    Input::Stop();
    Engine::ResetForTests();
  }
  static MenuControl* FindMenu() {
    GameObject* go = GameObject::Find("Menu");
    return go ? go->GetComponent<MenuControl>() : nullptr;
  }
  static bool Logged(const std::string& name) {
    for (const auto& e : Services::LocalAnalyticsSdk().Events())
      if (e.name == name) return true;
    return false;
  }
  static float TorsoX(const CharacterMovement* hero) { return hero->Torso()->transform()->localPosition().x; }
  MenuControl* menu = nullptr;
};
}  // namespace

TEST_F(MenuControlTest, SpaceWalksTheHeroIntoTheElevatorAndTheRunLoadsAfterward) {
  ASSERT_NE(menu, nullptr);
  CharacterMovement* hero = menu->Character();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(DataManager::SceneKind(), CurrentScence::Menu);
  const float start = TorsoX(hero);
  EXPECT_LT(start, MenuControl::kElevatorX);
  FrameLoop::RunFrames(60, kFrame);
  EXPECT_NEAR(TorsoX(hero), start, 0.3f) << "the hero waits for the tap";

  ASSERT_TRUE(Input::InjectKey(KeyCode::Space, true));
  FrameLoop::RunFrame(kFrame);
  ASSERT_TRUE(Input::InjectKey(KeyCode::Space, false));
  EXPECT_TRUE(menu->IsWalking());
  EXPECT_FALSE(GameObject::Find("Play") && GameObject::Find("Play")->activeInHierarchy());

  // The walk ends at the elevator; the hero goes in and the run follows 1.3 s after arriving.
  float arrived = -1;
  for (int i = 0; i < 600 && SceneManager::GetSceneByName("Menu"); i++) {
    FrameLoop::RunFrame(kFrame);
    if (arrived < 0 && menu && !menu->IsWalking()) {
      arrived = Time::time();
      EXPECT_GE(TorsoX(hero), MenuControl::kElevatorX);
      EXPECT_TRUE(Logged("TapToPlay"));
    }
    if (arrived >= 0 && Time::time() - arrived > 0.7f && Time::time() - arrived < 1.2f) {
      EXPECT_NEAR(hero->transform()->position().z, 3.2f, 1e-4f) << "inside the elevator";
      EXPECT_NE(SceneManager::GetSceneByName("Menu"), nullptr) << "too early";
    }
  }
  ASSERT_GE(arrived, 0.0f) << "the hero never reached the elevator";
  ASSERT_NE(SceneManager::GetSceneByName("Run"), nullptr);
  EXPECT_NEAR(Time::time() - arrived, 1.3f, 0.1f);
}

TEST_F(MenuControlTest, TheSettingsPopupOpensAndClosesWithItsEvents) {
  ASSERT_NE(menu, nullptr);
  GameObject* popup = GameObject::Find("Menu Canvas")->transform()->Find("Popup")->gameObject();
  EXPECT_FALSE(popup->activeSelf());
  menu->SettingOn();
  EXPECT_TRUE(popup->activeSelf());
  menu->SettingOff();  // no interstitial is ready: the popup closes at once
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_TRUE(Logged("SettingOnClick"));
  EXPECT_TRUE(Logged("SettingOffClick"));
  EXPECT_FALSE(menu->IsWalking());
}
