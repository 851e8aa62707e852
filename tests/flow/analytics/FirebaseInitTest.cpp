// The analytics events the game sends and when they are dropped.
#include <gtest/gtest.h>

#include "engine/base/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "flow/GameOverUI.h"
#include "flow/analytics/FirebaseInit.h"
#include "support/AdvertsTest.h"
#include "support/DebugLogOn.h"
#include "support/GameOverUITestAccess.h"

namespace {
class FirebaseInitTest : public AdvertsTest {
 protected:
  static std::string Describe(const LocalAnalytics::Event& e) { return LocalAnalytics::ToLogLine(e); }
  std::vector<std::string> Sent() const {
    std::vector<std::string> out;
    for (const auto& e : Services::LocalAnalyticsSdk().Events()) out.push_back(Describe(e));
    return out;
  }
};
}  // namespace

// The level events carry the stored level as a double and go only while the internet is
// reachable; the button events of the same screens are always sent.
TEST_F(FirebaseInitTest, LevelEventsAreDroppedOffline) {
  auto* ui = GameObject::Create("Screens")->AddComponent<GameOverUI>();
  GameOverUITestAccess::BuildAll(ui);
  DataManager::SetRate(5);
  DataManager::SetCurrentLevel(3);
  Seconds(0.1f);
  for (bool online : {true, false}) {
    SCOPED_TRACE(online ? "online" : "offline");
    Services::LocalAnalyticsSdk().ClearEvents();
    Reachability::Set(online ? NetworkReachability::ReachableViaCarrierDataNetwork : NetworkReachability::NotReachable);
    ui->GameWin();
    Seconds(0.3f);
    ui->Next();
    if (!online) {
      EXPECT_TRUE(ui->IsInternetNoticeShown());
      ui->OkNotInternet();
    }
    Seconds(0.5f);
    EXPECT_FALSE(ui->IsFloorClearedShown());
    ui->GameOverSetup();
    Seconds(2.2f);
    ui->Continue();
    Seconds(4.0f);
    std::vector<std::string> sent;
    for (const std::string& e : Sent())
      if (e.rfind("analytics: ad_impression", 0) != 0) sent.push_back(e);
    if (online)
      EXPECT_EQ(sent,
                (std::vector<std::string>{"analytics: level_pass level_pass_ingame=3.0", "analytics: NextLevel",
                                          "analytics: level_fail level_fail_ingame=3.0", "analytics: RevivalHero"}));
    else EXPECT_EQ(sent, (std::vector<std::string>{"analytics: NextLevel", "analytics: RevivalHero"}));
  }
}

// The screens' event names, word for word, in the order the presses send them; "ad_impression"
// carries its six parameters in order.
TEST_F(FirebaseInitTest, TheEventTable) {
  auto* ui = GameObject::Create("Screens")->AddComponent<GameOverUI>();
  GameOverUITestAccess::BuildAll(ui);
  DataManager::SetRate(0);
  DataManager::SetCurrentLevel(5);
  DataManager::SetCurrentHero(0);
  Seconds(0.1f);
  Reachability::Set(NetworkReachability::NotReachable);  // only the button events
  ui->GameWin();
  Seconds(0.3f);
  ui->Next();
  ui->OkNotInternet();
  ASSERT_TRUE(ui->IsRateShown());
  ui->RateYes();
  ASSERT_TRUE(ui->IsHeroOfferShown());
  Services::AdDisplay().ScriptOutcome(AdOutcome::Complete);
  ui->Buy();
  Seconds(3.0f);
  EXPECT_EQ(ui->CountBuyHero(), 1);
  ui->NoThank();
  ui->GameDie();
  SceneManager::RegisterScene(1, "Menu", [](Scene& s) { GameObject::Create("Menu", &s); });
  ui->Home();

  std::vector<std::string> names;
  const LocalAnalytics::Event* impression = nullptr;
  for (const auto& e : Services::LocalAnalyticsSdk().Events()) {
    names.push_back(e.name);
    if (e.name == "ad_impression") impression = &e;
  }
  EXPECT_EQ(names, (std::vector<std::string>{"NextLevel", "RateNo", "RateYes", "BuyHeroClick", "ad_impression",
                                             "NoBuyHeroClick", "Home"}));
  ASSERT_NE(impression, nullptr);
  EXPECT_EQ(Describe(*impression),
            "analytics: ad_impression ad_platform=LocalMediation ad_source=LocalNetwork ad_unit_name=local-rewarded "
            "ad_format= value=0.025 currency=USD");
}

// Every event is one debug-log line; a second holder removes itself and sends no second app-open.
TEST_F(FirebaseInitTest, OneHolderOneAppOpenAndALogLinePerEvent) {
  DebugLogOn debugLog;
  LogCapture log;
  auto* first = GameObject::Create("Analytics")->AddComponent<FirebaseInit>();
  GameObject::Create("Analytics again")->AddComponent<FirebaseInit>();
  FirebaseInit::PostEventCustom("PlayAgain");
  Seconds(0.1f);
  EXPECT_EQ(FirebaseInit::Instance(), first);
  EXPECT_EQ(EventNames(), (std::vector<std::string>{IAnalyticsSdk::kEventAppOpen, "PlayAgain"}));
  EXPECT_EQ(log.Count("analytics: PlayAgain"), 1);
}
