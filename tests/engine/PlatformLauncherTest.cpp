/*
 * Checks that the launcher records URL and folder requests without starting anything, and that the
 * app lifecycle reports focus, pause and quit only when something changes. Both keep static state
 * that outlives a test, so each test clears or resets it before it begins.
 */
#include <gtest/gtest.h>

#include "engine/base/Debug.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Launcher.h"
#include "fixtures/platform/TempDir.h"

TEST(PlatformLauncher, RequestsAreRecordedAndLoggedNotLaunched) {
  Launcher::ClearRequests();
  ASSERT_FALSE(Launcher::launchEnabled());
  TempDir dir;
  LogCapture log;
  EXPECT_TRUE(Launcher::OpenURL("https://example.org/store?id=1&x=';rm -rf'"));
  EXPECT_TRUE(Launcher::OpenFolder(dir.path() + "/."));
  // Each breaks a different rule: empty, no scheme, a leading dash, a line break inside, a scheme
  // that starts with a digit.
  const char* refused[] = {"", "no-scheme", "-x:flag", "https://a\nb", "1http://x"};
  for (const char* url : refused) EXPECT_FALSE(Launcher::OpenURL(url)) << url;
  EXPECT_FALSE(Launcher::OpenFolder(dir / "missing"));

  auto& r = Launcher::Requests();
  // Only the two accepted requests are kept; the refused ones leave no entry.
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].kind, Launcher::Kind::Url);
  EXPECT_EQ(r[0].target, "https://example.org/store?id=1&x=';rm -rf'");
  EXPECT_EQ(r[1].kind, Launcher::Kind::Folder);
  EXPECT_EQ(r[1].target, dir.path()) << "folders are opened by their absolute path";
  EXPECT_FALSE(r[0].launched);
  EXPECT_EQ(log.Count(LogLevel::Info, "not launched"), 2);
  Launcher::ClearRequests();
}

TEST(PlatformLifecycle, FocusAndDeveloperKeyMoveTheAppToTheBackgroundOnChangesOnly) {
  AppLifecycle::Reset();
  std::vector<std::string> seen;
  auto focus = AppLifecycle::OnApplicationFocus().Connect([&](bool f) { seen.push_back(f ? "focus" : "blur"); });
  auto pause = AppLifecycle::OnApplicationPause().Connect([&](bool p) { seen.push_back(p ? "pause" : "resume"); });
  // Losing focus gives "blur" and "pause", so the SetInBackground(true) after it changes nothing.
  // The two toggles move only the pause state and send no focus event.
  AppLifecycle::NotifyWindowFocus(false);
  AppLifecycle::SetInBackground(true);
  AppLifecycle::NotifyWindowFocus(true);
  AppLifecycle::ToggleBackground();
  AppLifecycle::ToggleBackground();
  EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "focus", "resume", "pause", "resume"}));
}

TEST(PlatformLifecycle, QuitIsRequestedOnce) {
  AppLifecycle::Reset();
  int quits = 0;
  auto token = AppLifecycle::OnQuitRequested().Connect([&] { quits++; });
  AppLifecycle::Quit();
  AppLifecycle::Quit();
  EXPECT_TRUE(AppLifecycle::isQuitRequested());
  EXPECT_EQ(quits, 1);
  AppLifecycle::Reset();
}
