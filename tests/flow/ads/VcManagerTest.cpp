// The advert facade and its adapter over the stand-ins.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"
#include "flow/MenuControl.h"
#include "flow/SettingGame.h"
#include "flow/ads/AppOpenManager.h"
#include "flow/ads/VMediation_AdaptSwitcher.h"
#include "flow/ads/VMediation_AdapterMAX.h"
#include "flow/ads/VcManager.h"
#include "support/AdvertsTest.h"
#include "support/SettingGameAccess.h"

namespace {
using VcManagerTest = AdvertsTest;

size_t Adapters() { return FindObjectsOfType<VMediation_AdapterMAX>(true).size(); }
}  // namespace

// 2, 4, 8, 16, 32, 64 s, then 64 s for every further failure.
TEST_F(VcManagerTest, LoadRetriesBackOffToAMinute) {
  const float expected[] = {1, 2, 4, 8, 16, 32, 64, 64, 64};
  for (int n = 0; n < 9; n++) EXPECT_FLOAT_EQ(VMediation_AdapterMAX::RetryDelay(n), expected[n]) << n;
}

// The third failure in a row waits 8 s of game time before loading again, and a frozen game
// holds the wait.
TEST_F(VcManagerTest, ARetryWaitsInGameTime) {
  Engine::ResetForTests();
  StartAds("fail");
  auto* adapter = static_cast<VMediation_AdapterMAX*>(VMediation_AdaptSwitcher::Adapter());
  ASSERT_NE(adapter, nullptr);
  Seconds(2.2f + 4.5f);  // the first load failed at 0.5 s, its retry at 2.5 s, the next at 7 s
  EXPECT_EQ(adapter->interstitialRetryAttempt(), 3);
  const int loads = Services::LocalMediation().LoadRequests(AdFormat::Interstitial);
  Time::SetTimeScale(0.0f);
  Seconds(20.0f);
  EXPECT_EQ(Services::LocalMediation().LoadRequests(AdFormat::Interstitial), loads);
  Time::SetTimeScale(1.0f);
  Seconds(7.5f);
  EXPECT_EQ(Services::LocalMediation().LoadRequests(AdFormat::Interstitial), loads);
  Seconds(1.0f);
  EXPECT_EQ(Services::LocalMediation().LoadRequests(AdFormat::Interstitial), loads + 1);
}

// A second facade (a scene's own copy) keeps the one adapter and the one facade.
TEST_F(VcManagerTest, TheAdapterIsCreatedOnce) {
  EXPECT_EQ(Adapters(), 1u);
  GameObject::Create("Services again")->AddComponent<VcManager>();
  Seconds(0.1f);
  EXPECT_EQ(Adapters(), 1u);
  EXPECT_EQ(VcManager::Instance(), ads);
  VMediation_AdaptSwitcher::SetupMAX();
  EXPECT_EQ(Adapters(), 1u);
}

// The return from a full-screen advert shows no app-open advert; a plain return from the
// background does.
TEST_F(VcManagerTest, CheckAdsSkipsTheAppOpenAdvertOnTheReturnFromAnAdvert) {
  ASSERT_TRUE(AppOpenManager::Instance().IsAdAvailable());
  bool done = false;
  ads->ShowInterstitial([&] { done = true; }, nullptr);
  EXPECT_TRUE(data->CheckAds());
  Seconds(3.0f);
  EXPECT_TRUE(done);
  EXPECT_FALSE(data->CheckAds());
  EXPECT_EQ(shown, (std::vector<std::string>{AdFormatLabel(AdFormat::Interstitial)}));
  EXPECT_TRUE(AppOpenManager::Instance().IsAdAvailable());

  AppLifecycle::SetInBackground(true);
  AppLifecycle::SetInBackground(false);
  Seconds(1.2f);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1], AdFormatLabel(AdFormat::AppOpen));
  EXPECT_TRUE(AppOpenManager::Instance().IsShowingAd());
}

// A rewarded video closed before its reward fails; one closed after it only completes.
TEST_F(VcManagerTest, RewardedOutcomes) {
  struct Case {
    AdOutcome outcome;
    const char* expected;
  };
  for (const Case& c : {Case{AdOutcome::ClosedWithoutReward, "failed"}, Case{AdOutcome::RewardThenClose, "done"},
                        Case{AdOutcome::DisplayFailure, "failed"}}) {
    Services::AdDisplay().ScriptOutcome(c.outcome);
    std::string result;
    ads->ShowRewardedVideo([&] { result += "done"; }, [&] { result += "failed"; });
    Seconds(4.0f);
    EXPECT_EQ(result, c.expected);
  }
}

// The pause panel and the settings popup wait for the interstitial's outcome; one that fails to
// display still opens the panel and closes the popup.
TEST_F(VcManagerTest, TheSettingsPanelsGoOnAfterADisplayFailure) {
  auto* settings = GameObject::Create("Settings")->AddComponent<SettingGame>();
  GameObject* panel = GameObject::Create("Pause Panel");
  panel->SetActive(false);
  SettingGameAccess::SetPanel(settings, panel);
  Services::AdDisplay().ScriptOutcome(AdOutcome::DisplayFailure);
  settings->PauseOn();
  EXPECT_FALSE(panel->activeSelf());  // the advert is on its way
  Seconds(2.0f);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(Services::AdDisplay().ScriptedOutcomesLeft(), 0u);
}

// The menu's settings popup stays open while the interstitial shows and closes after it, also
// when it fails to display.
TEST_F(VcManagerTest, TheMenuPopupClosesAfterTheInterstitialWhateverItsEnd) {
  Input::Start(false);
  UiSystem::Start();
  Engine::LoadBuildList();
  SceneManager::LoadScene("Menu");
  Seconds(3.0f);  // the app-open advert of the menu's start has come and gone
  GameObject* go = GameObject::Find("Menu");
  MenuControl* menu = go ? go->GetComponent<MenuControl>() : nullptr;
  ASSERT_NE(menu, nullptr);
  GameObject* popup = GameObject::Find("Menu Canvas")->transform()->Find("Popup")->gameObject();
  for (AdOutcome outcome : {AdOutcome::Complete, AdOutcome::DisplayFailure}) {
    SCOPED_TRACE(outcome == AdOutcome::Complete ? "complete" : "display failure");
    Seconds(1.0f);  // the next interstitial has loaded
    menu->SettingOn();
    Services::AdDisplay().ScriptOutcome(outcome);
    menu->SettingOff();
    EXPECT_TRUE(popup->activeSelf());
    Seconds(3.0f);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(Services::AdDisplay().ScriptedOutcomesLeft(), 0u);
  }
  UiSystem::Stop();
  Input::Stop();
}
