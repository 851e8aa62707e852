#include <gtest/gtest.h>

#include <sstream>

#include "engine/base/Debug.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Files.h"
#include "engine/services/Services.h"

#include <nlohmann/json.hpp>

namespace {
// Records every callback of the stand-ins as "time name" lines.
class AdsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AppLifecycle::Reset();
    LocalAdSettings s;
    s.loadDelay = 0.5;
    s.outcomeDelay = 1.0;
    s.rewardAfter = 5.0;
    Services::Reset(s);
    auto& m = Services::LocalMediation();
    // The inner lambda copies just the pointer, which stays valid because the names passed in are
    // string literals.
    auto unit = [this](const char* what) { return [this, what](const std::string&, const AdInfo&) { Note(what); }; };
    auto error = [this](const char* what) {
      return [this, what](const std::string&, const AdError& e) { Note(std::string(what) + " " + e.codeName); };
    };
    for (auto* f : {&m.interstitial, static_cast<IMediationSdk::FullScreenCallbacks*>(&m.rewarded)}) {
      f->onAdLoaded.Add(unit("loaded"));
      f->onAdLoadFailed.Add(error("loadFailed"));
      f->onAdDisplayed.Add(unit("displayed"));
      f->onAdHidden.Add(unit("hidden"));
      f->onAdRevenuePaid.Add([this](const std::string&, const AdInfo& i) { Note("revenue " + i.adFormat); });
      f->onAdDisplayFailed.Add(
          [this](const std::string&, const AdError& e, const AdInfo&) { Note("displayFailed " + e.codeName); });
    }
    m.rewarded.onAdReceivedReward.Add([this](const std::string&, const AdReward&, const AdInfo&) { Note("reward"); });
    m.banner.onAdLoaded.Add(unit("bannerLoaded"));
    m.banner.onAdLoadFailed.Add(error("bannerLoadFailed"));
    m.banner.onAdRevenuePaid.Add(unit("bannerRevenue"));
    _pause = AppLifecycle::OnApplicationPause().Connect([this](bool bg) { Note(bg ? "background" : "foreground"); });
  }
  void TearDown() override { AppLifecycle::Reset(); }

  // Subtracting base makes the stamps relative: a callback at 3.0 with base at 2.5 is logged as
  // "0.5 loaded". Half seconds are exact in binary, so the printed numbers can be compared as
  // text.
  void Note(const std::string& what) {
    std::ostringstream line;
    line << Services::AdDisplay().now() - base << " " << what;
    log.push_back(line.str());
  }
  // Pumps every half second for `seconds` of real time.
  void Advance(double seconds) {
    // The start is read once because pumping moves now(). Advance(4.0) pumps eight times, from
    // start + 0.5 to start + 4; the 1e-9 keeps the last step from being lost to rounding.
    double start = Services::AdDisplay().now();
    for (double step = 0.5; step <= seconds + 1e-9; step += 0.5) Services::Pump(start + step);
  }
  std::vector<std::string> Take() { return std::exchange(log, {}); }

  std::vector<std::string> log;
  double base = 0.0;
  Signal<bool>::Token _pause;
};
}  // namespace

// Scripted outcomes are queued and used up one per show. The advert opens after the 1 s outcome
// delay and takes another second for each further stage, so a reward followed by a separate close
// ends at 3 s, while Complete grants and closes together at 2 s. A display failure never sends the
// game to the background.
TEST_F(AdsTest, ScriptedOutcomesPlayInOrderOnRealTime) {
  auto& display = Services::AdDisplay();
  auto& m = Services::LocalMediation();
  display.ScriptOutcome(AdOutcome::Complete);
  display.ScriptOutcome(AdOutcome::ClosedWithoutReward);
  display.ScriptOutcome(AdOutcome::RewardThenClose);
  display.ScriptOutcome(AdOutcome::DisplayFailure);

  struct Expected {
    const char* outcome;
    std::vector<std::string> lines;  // seconds after the show
  };
  const Expected expected[] = {
      {"complete", {"1 background", "1 displayed", "1 revenue REWARDED", "2 reward", "2 foreground", "2 hidden"}},
      {"closed without reward", {"1 background", "1 displayed", "1 revenue REWARDED", "2 foreground", "2 hidden"}},
      {"reward then close",
       {"1 background", "1 displayed", "1 revenue REWARDED", "2 reward", "3 foreground", "3 hidden"}},
      {"display failure", {"1 displayFailed FullscreenAdDisplayFailed"}},
  };
  for (const auto& e : expected) {
    // Base is set twice per round: here to time the load, and again before the show so that the
    // expected lines count from the show.
    base = Services::AdDisplay().now();
    m.LoadRewardedAd("rv");
    Advance(0.5);
    ASSERT_EQ(Take(), std::vector<std::string>{"0.5 loaded"}) << e.outcome;
    ASSERT_TRUE(m.IsRewardedAdReady("rv"));
    base = Services::AdDisplay().now();
    m.ShowRewardedAd("rv");
    // Readiness drops in the show call itself, before a pump has run.
    EXPECT_FALSE(m.IsRewardedAdReady("rv")) << "a shown advert is used up";
    // Four seconds outlast the longest script, so a stray late callback would turn up in the log
    // too.
    Advance(4.0);
    EXPECT_EQ(Take(), e.lines) << e.outcome;
    EXPECT_FALSE(AppLifecycle::isInBackground()) << e.outcome;
  }
  // An empty queue proves that each show took exactly one outcome, the display failure included.
  EXPECT_EQ(display.ScriptedOutcomesLeft(), 0u);
}

TEST_F(AdsTest, LoadsAnswerByTheFormatsAvailability) {
  struct Case {
    const char* name;
    AdAvailability availability;
    int failures;
    std::vector<std::string> lines;
    bool readyAfter;
  };
  // The number is how many loads fail before one succeeds: with 2 the third attempt loads, while
  // with -1 all three attempts fail. NotReady gives no answer at all, hence its empty list.
  const Case cases[] = {
      {"ready", AdAvailability::Ready, -1, {"0.5 loaded"}, true},
      {"not ready", AdAvailability::NotReady, -1, {}, false},
      {"failing twice",
       AdAvailability::Failing,
       2,
       {"0.5 loadFailed NoFill", "1 loadFailed NoFill", "1.5 loaded"},
       true},
      {"always failing",
       AdAvailability::Failing,
       -1,
       {"0.5 loadFailed NoFill", "1 loadFailed NoFill", "1.5 loadFailed NoFill"},
       false},
  };
  for (const auto& c : cases) {
    SetUp();
    auto& m = Services::LocalMediation();
    m.SetAvailability(AdFormat::Interstitial, c.availability, c.failures);
    base = Services::AdDisplay().now();
    // The game asks again after each failure.
    for (int i = 0; i < 3 && !m.IsInterstitialReady("inter"); i++) {
      m.LoadInterstitial("inter");
      // As long as the load delay, so an answer is in before the loop decides whether to ask
      // again. The attempts therefore answer at 0.5, 1 and 1.5.
      Advance(0.5);
    }
    EXPECT_EQ(Take(), c.lines) << c.name;
    EXPECT_EQ(m.IsInterstitialReady("inter"), c.readyAfter) << c.name;
  }
}

TEST_F(AdsTest, ShowingWithNothingReadyFailsToDisplay) {
  auto& m = Services::LocalMediation();
  base = Services::AdDisplay().now();
  m.ShowInterstitial("inter");
  EXPECT_TRUE(log.empty()) << "callbacks come from the pump only";
  // The refusal comes with the first pump, at 0.5, and does not wait for the 1 s outcome delay.
  // The remaining pumps show that nothing follows it.
  Advance(2.0);
  EXPECT_EQ(Take(), std::vector<std::string>{"0.5 displayFailed FullscreenAdNotReady"});
  EXPECT_FALSE(AppLifecycle::isInBackground());
}

TEST_F(AdsTest, PlaceholderInAWindowWaitsForTheCloseAndRewardsOnRealTime) {
  auto& display = Services::AdDisplay();
  auto& m = Services::LocalMediation();
  // With a window, an unscripted advert stays up until CloseShownAdvert instead of ending by
  // itself, and it opens on the first pump after the show.
  display.SetWindowPresent(true);
  int changes = 0;
  auto token = display.onShownAdvertChanged.Connect([&] { changes++; });

  m.LoadRewardedAd("rv");
  m.LoadInterstitial("inter");
  Advance(0.5);
  Take();

  // Closed after 4 s on screen: too early for the reward.
  base = display.now();
  m.ShowRewardedAd("rv");
  Advance(0.5);
  ASSERT_NE(display.ShownAdvert(), nullptr);
  EXPECT_EQ(display.ShownAdvert()->format, AdFormat::Rewarded);
  EXPECT_EQ(display.ShownAdvert()->adUnitId, "rv");
  // Asked for while the rewarded advert is up: the refusal is logged on the next pump, at 1, and
  // the loaded interstitial is not used up.
  m.ShowInterstitial("inter");
  Advance(4.0);
  // The clock stands at 4.5 and the advert opened at 0.5, so it was seen for 4 s of the required
  // 5. The screen empties now, but the callbacks wait for the next pump, at 5.
  display.CloseShownAdvert();
  EXPECT_EQ(display.ShownAdvert(), nullptr) << "gone at once from the screen";
  // Far beyond the reward time, to show that closing cancels the reward for good.
  Advance(20.0);
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"0.5 background", "0.5 displayed", "0.5 revenue REWARDED",
                                      "1 displayFailed FullscreenAdAlreadyShowing", "5 foreground", "5 hidden"}))
      << "no reward; shown until closed";
  // One change for appearing and one for closing; the refused interstitial adds none.
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(m.IsInterstitialReady("inter")) << "a refused show keeps the advert";

  // Watched for five seconds: the reward comes while it is still open.
  m.LoadRewardedAd("rv");
  Advance(0.5);
  Take();
  base = display.now();
  m.ShowRewardedAd("rv");
  // Opened at 0.5 and rewarded 5 s later, at 5.5, with the advert still up when the clock reaches
  // 6.
  Advance(6.0);
  ASSERT_NE(display.ShownAdvert(), nullptr);
  EXPECT_TRUE(display.ShownAdvert()->rewardGranted);
  display.CloseShownAdvert();
  // A second close is harmless: the log below holds a single hidden line.
  display.CloseShownAdvert();
  Advance(1.0);
  EXPECT_EQ(Take(), (std::vector<std::string>{"0.5 background", "0.5 displayed", "0.5 revenue REWARDED", "5.5 reward",
                                              "6.5 foreground", "6.5 hidden"}));
}

// The counterpart of the window case: nobody can close the advert, so it opens at 1 and ends at 2,
// the same timing as a scripted Complete.
TEST_F(AdsTest, WithoutAWindowAnUnscriptedAdvertPlaysToTheEnd) {
  auto& m = Services::LocalMediation();
  m.LoadInterstitial("inter");
  Advance(0.5);
  Take();
  base = Services::AdDisplay().now();
  m.ShowInterstitial("inter", "Home");
  Advance(3.0);
  EXPECT_EQ(Take(),
            (std::vector<std::string>{"1 background", "1 displayed", "1 revenue INTER", "2 foreground", "2 hidden"}));
}

TEST_F(AdsTest, RevenueCarriesTheAdvertsFacts) {
  auto& m = Services::LocalMediation();
  std::vector<AdInfo> paid;
  // Added next to the fixture's own callback, because the log keeps just the format and this test
  // needs the whole AdInfo.
  m.interstitial.onAdRevenuePaid.Add([&](const std::string&, const AdInfo& i) { paid.push_back(i); });
  m.LoadInterstitial("inter-unit");
  Advance(0.5);
  m.ShowInterstitial("inter-unit", "Home");
  Advance(3.0);
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid[0].adUnitIdentifier, "inter-unit");
  EXPECT_EQ(paid[0].networkName, "LocalNetwork");
  EXPECT_EQ(paid[0].placement, "Home");
  EXPECT_EQ(paid[0].adFormat, "INTER");
  EXPECT_DOUBLE_EQ(paid[0].revenue, Services::AdSettings().interstitialRevenue);
}

TEST_F(AdsTest, BannerPaysForEachShowingOnceLoaded) {
  auto& m = Services::LocalMediation();
  m.CreateBanner("banner", BannerPosition::BottomCenter);
  // Creating the same banner again must not make a second one: one banner is visible later, and a
  // single load is logged.
  m.CreateBanner("banner", BannerPosition::BottomCenter);
  m.SetBannerExtraParameter("banner", "adaptive_banner", "false");
  m.SetBannerBackgroundColor("banner", AdColor{0, 0, 0, 0});
  m.SetBannerWidth("banner", 550);
  base = Services::AdDisplay().now();
  // Shown before it has loaded, so the revenue waits for the load and both lines carry 0.5.
  m.ShowBanner("banner");
  Advance(1.0);
  ASSERT_EQ(m.VisibleBanners().size(), 1u);
  EXPECT_EQ(m.VisibleBanners()[0]->width, 550.0f);
  EXPECT_EQ(m.VisibleBanners()[0]->extraParameters.at("adaptive_banner"), "false");
  m.HideBanner("banner");
  EXPECT_TRUE(m.VisibleBanners().empty());
  // Hiding and showing counts as a new showing and pays again at 1.5. The second call finds the
  // banner already visible and adds nothing.
  m.ShowBanner("banner");
  m.ShowBanner("banner");
  Advance(0.5);
  EXPECT_EQ(Take(), (std::vector<std::string>{"0.5 bannerLoaded", "0.5 bannerRevenue", "1.5 bannerRevenue"}));
  m.DestroyBanner("banner");
  EXPECT_EQ(m.FindBanner("banner"), nullptr);
  EXPECT_FALSE(AppLifecycle::isInBackground()) << "a banner does not cover the game";
}

TEST_F(AdsTest, AppOpenAdvertLoadsShowsOnceAndPays) {
  auto& sdk = Services::LocalAppOpen();
  std::shared_ptr<AppOpenAd> ad;
  // The answer carries either an advert or an error. It arrives from a pump, so ad is still null
  // until the Advance below.
  sdk.Load("app-open", ScreenOrientation::LandscapeLeft, [&](std::shared_ptr<AppOpenAd> a, const AdError* e) {
    EXPECT_EQ(e, nullptr);
    ad = std::move(a);
  });
  Advance(0.5);
  ASSERT_NE(ad, nullptr);
  ad->onAdFullScreenContentOpened.Add([this] { Note("opened"); });
  ad->onAdImpressionRecorded.Add([this] { Note("impression"); });
  ad->onAdPaid.Add([this](const AdValue& v) { Note("paid " + v.currencyCode + " " + std::to_string(v.valueMicros)); });
  ad->onAdFullScreenContentClosed.Add([this] { Note("closed"); });
  ad->onAdFullScreenContentFailed.Add([this](const AdError& e) { Note("failed " + e.codeName); });

  base = Services::AdDisplay().now();
  Services::AdDisplay().ScriptOutcome(AdOutcome::Complete);
  EXPECT_TRUE(ad->CanShowAd());
  ad->Show();
  EXPECT_FALSE(ad->CanShowAd());
  Advance(3.0);
  // An advert can be shown once. The second try, at 3, is answered on the next pump with
  // AdAlreadyUsed rather than ignored.
  ad->Show();
  Advance(0.5);
  // Paid values are in millionths of the currency unit, so 8000 stands for 0.008 USD.
  EXPECT_EQ(Take(), (std::vector<std::string>{"1 background", "1 opened", "1 impression", "1 paid USD 8000",
                                              "2 foreground", "2 closed", "3.5 failed AdAlreadyUsed"}));

  sdk.SetAvailability(AdAvailability::NotReady);
  bool answered = false;
  sdk.Load("app-open", ScreenOrientation::LandscapeLeft,
           [&](std::shared_ptr<AppOpenAd>, const AdError*) { answered = true; });
  // Changed before the earlier load could be answered, yet that load still stays silent: its
  // result is settled when it is requested, not when the pump runs.
  sdk.SetAvailability(AdAvailability::Failing, 1);
  std::string failure;
  // The text is taken only if the advert is null and an error is present; any other pairing leaves
  // "?" and fails the comparison.
  sdk.Load("app-open", ScreenOrientation::LandscapeLeft,
           [&](std::shared_ptr<AppOpenAd> a, const AdError* e) { failure = (!a && e) ? e->message : "?"; });
  Advance(10.0);
  EXPECT_FALSE(answered) << "a load that finds nothing never answers";
  EXPECT_EQ(failure, "no fill");
  // The load that never answered is counted as well.
  EXPECT_EQ(sdk.LoadRequests(), 3);
}

TEST(ServicesConfig, CommandLineModesSetEveryFormat) {
  Services::Reset(LocalAdSettings{});
  std::string error;
  ASSERT_TRUE(Services::ConfigureAds("fail", &error));
  EXPECT_EQ(Services::AdSettings().rewarded.availability, AdAvailability::Failing);
  EXPECT_EQ(Services::AdSettings().appOpen.availability, AdAvailability::Failing);
  ASSERT_TRUE(Services::ConfigureAds("none", &error));
  Services::LocalMediation().LoadInterstitial("inter");
  // No fixture here, so the pump gets plain times: ten calls, from 0 to 4.5.
  for (double t = 0; t < 5; t += 0.5) Services::Pump(t);
  EXPECT_FALSE(Services::LocalMediation().IsInterstitialReady("inter"));

  EXPECT_FALSE(Services::ConfigureAds("sometimes", &error));
  EXPECT_NE(error.find("ready, none or fail"), std::string::npos);
  // Still the NotReady set by "none", since the mode is rejected before a format is touched.
  EXPECT_EQ(Services::AdSettings().banner.availability, AdAvailability::NotReady) << "a bad mode changes nothing";
}

TEST(ServicesConfig, PackagedConfigHoldsWhatTheGameReads) {
  std::string text;
  ASSERT_TRUE(Files::ReadAllText(Services::MediationConfigPath(), text));
  auto doc = nlohmann::json::parse(text);
  EXPECT_TRUE(doc.at("enableLogData4Game").is_boolean());
  // A missing key makes at() throw, which fails the test just as a wrong type does.
  for (const char* key : {"MaxSdkKey", "RewardedInterstitialAdUnitId", "MRecAdUnitId"})
    EXPECT_TRUE(doc.at("max").at(key).is_string()) << key;
  LocalAdSettings settings;
  std::string error;
  EXPECT_TRUE(settings.ApplyConfigText(text, error)) << error;

  LogCapture log;
  LocalAdSettings packaged = Services::PackagedAdSettings();
  EXPECT_TRUE(log.Lines().empty());
  // Compared with the parsed file rather than a literal, so the revenue can be retuned without
  // editing this test.
  EXPECT_DOUBLE_EQ(packaged.rewardedRevenue, doc.at("local").at("rewardedRevenue").get<double>());
}

TEST_F(AdsTest, SdkInitialisesOnTheNextPump) {
  auto& m = Services::LocalMediation();
  int done = 0;
  m.onSdkInitialized.Add([&] { done++; });
  m.SetSdkKey("key");
  m.InitializeSdk();
  // Initialising twice before the pump still gives one callback.
  m.InitializeSdk();
  EXPECT_FALSE(m.IsInitialized());
  Advance(0.5);
  EXPECT_TRUE(m.IsInitialized());
  EXPECT_EQ(done, 1);
  EXPECT_EQ(m.sdkKey(), "key");
}

TEST(ServicesConfig, BadConfigTextChangesNothing) {
  struct Case {
    const char* name;
    const char* text;
  };
  // The last row matters most: its interstitial entry is valid and comes before the bad delay, so
  // it shows that text is applied as a whole or not at all.
  const Case bad[] = {
      {"not json", "{ nope"},
      {"not an object", "[1, 2]"},
      {"local not an object", R"({"local": 3})"},
      {"unknown availability", R"({"local": {"rewarded": "maybe"}})"},
      {"negative delay", R"({"local": {"interstitial": "fail:2", "loadDelay": -1}})"},
  };
  for (const auto& c : bad) {
    LocalAdSettings s;
    std::string error;
    EXPECT_FALSE(s.ApplyConfigText(c.text, error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
    EXPECT_EQ(s.interstitial.availability, AdAvailability::Ready) << c.name;
    EXPECT_EQ(s.loadDelay, LocalAdSettings{}.loadDelay) << c.name;
  }
  LocalAdSettings s;
  std::string error;
  // Zero is an accepted delay while -1 above is not, and "fail:2" splits into the Failing state
  // and its count.
  ASSERT_TRUE(s.ApplyConfigText(R"({"local": {"interstitial": "fail:2", "rewarded": "none", "loadDelay": 0}})", error));
  EXPECT_EQ(s.interstitial.availability, AdAvailability::Failing);
  EXPECT_EQ(s.interstitial.failures, 2);
  EXPECT_EQ(s.rewarded.availability, AdAvailability::NotReady);
  EXPECT_EQ(s.loadDelay, 0.0);
}
