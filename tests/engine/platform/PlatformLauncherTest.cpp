/*
 * Checks how links and folders are handed to the system's opener, and how the application reports
 * focus, pause and quit. Launcher keeps one process-wide list of requests, so its tests clear the
 * list before and after. With launching disabled a request is validated, recorded and logged but
 * starts nothing; one test enables launching with a script of its own as the opener. The lifecycle
 * tests reset the shared state and record the events they receive.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/base/Debug.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Launcher.h"
#include "support/TempDir.h"

TEST(PlatformLauncher, RequestsAreRecordedAndLoggedNotLaunched) {
  Launcher::ClearRequests();
  ASSERT_FALSE(Launcher::launchEnabled());
  TempDir dir;
  LogCapture log;
  EXPECT_TRUE(Launcher::OpenURL("https://example.org/store?id=1&x=';rm -rf'"));
  // The trailing "/." must be gone from the recorded target, which shows that the path is
  // normalized before it is stored.
  EXPECT_TRUE(Launcher::OpenFolder(dir.path() + "/."));

  auto& r = Launcher::Requests();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].kind, Launcher::Kind::Url);
  EXPECT_EQ(r[0].target, "https://example.org/store?id=1&x=';rm -rf'");
  EXPECT_EQ(r[1].kind, Launcher::Kind::Folder);
  EXPECT_EQ(r[1].target, dir.path()) << "folders are opened by their absolute path";
  EXPECT_FALSE(r[0].launched);
  EXPECT_EQ(log.Count(LogLevel::Info, "not launched"), 2);
  Launcher::ClearRequests();
}

TEST(PlatformLauncher, OnlyWebAddressesAndExistingFoldersAreAccepted) {
  Launcher::ClearRequests();
  ASSERT_FALSE(Launcher::launchEnabled());
  TempDir dir;
  TempDir::Write(dir / "file.txt", "x");
  struct Case {
    const char* target;
    bool folder;
    bool accepted;
  };
  const std::string file = dir / "file.txt", missing = dir / "missing";
  // Spaces and shell syntax are accepted in a web address, since the target is not meant to pass
  // through a shell. Refused are other schemes, control characters, leading blanks or dashes, and
  // addresses without a host, such as one with three slashes after the scheme. The last rows show
  // that the two kinds do not mix: a web address is no folder.
  const Case cases[] = {
      {"http://example.org", false, true},
      {"HTTPS://example.org/a b?c=1#d", false, true},
      {"https://example.org/$(touch x);`id`", false, true},
      {"", false, false},
      {"no-scheme", false, false},
      {"example.org/page", false, false},
      {"-x:flag", false, false},
      {"--help", false, false},
      {"1http://x", false, false},
      {"https://a\nb", false, false},
      {"https://a\x7f", false, false},
      {"https://", false, false},
      {"https:///etc/passwd", false, false},
      {"http:example.org", false, false},
      {"file:///etc/passwd", false, false},
      {"ftp://example.org", false, false},
      {"mailto:someone@example.org", false, false},
      {"javascript:alert(1)", false, false},
      {"steam://run/1", false, false},
      {" https://example.org", false, false},
      {dir.path().c_str(), true, true},
      {file.c_str(), true, false},
      {missing.c_str(), true, false},
      {"", true, false},
      {"https://example.org", true, false},
  };
  LogCapture log;
  int refused = 0;
  for (const Case& c : cases) {
    bool ok = c.folder ? Launcher::OpenFolder(c.target) : Launcher::OpenURL(c.target);
    EXPECT_EQ(ok, c.accepted) << (c.folder ? "folder " : "url ") << c.target;
    refused += !c.accepted;
  }
  // The table has 25 rows: 4 are accepted and 21 refused, so 21 warnings and 4 recorded requests
  // are expected.
  EXPECT_EQ(log.Count(LogLevel::Warning, "open: "), refused) << "every refusal is logged";
  size_t accepted = 0;
  for (const Case& c : cases) accepted += c.accepted;
  EXPECT_EQ(Launcher::Requests().size(), accepted) << "refused targets are not recorded";
  for (const auto& r : Launcher::Requests()) EXPECT_FALSE(r.launched);
  Launcher::ClearRequests();
}

// The opener is a stand-in script that writes down its arguments: a target full of shell syntax
// must reach it as one untouched argument.
TEST(PlatformLauncher, TheTargetReachesTheOpenerAsOneArgument) {
  TempDir dir;
  const std::string script = dir / "opener", out = dir / "args";
  // The script writes the number of its arguments, then each argument on its own line. It writes
  // to a temporary name and renames it at the end, so the wait loop below cannot see a
  // half-written file.
  TempDir::Write(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" + out + ".tmp\"\nmv \"" + out + ".tmp\" \"" +
                             out + "\"\n");
  ASSERT_EQ(chmod(script.c_str(), 0700), 0);
  // If a shell parsed this text, it would be split into several arguments or its touch command
  // would create "pwned"; both are checked below.
  const std::string url = "https://example.org/a b;touch \"" + dir.path() + "/pwned\" $(id) `id` '";
  Launcher::ClearRequests();
  Launcher::SetOpener(script);
  Launcher::SetLaunchEnabled(true);
  LogCapture log;
  EXPECT_TRUE(Launcher::OpenURL(url));
  // Launching and the opener are put back before the first ASSERT, because a failed ASSERT leaves
  // the test at once and would keep them set for the tests that follow.
  Launcher::SetLaunchEnabled(false);
  Launcher::SetOpener("");
  ASSERT_EQ(Launcher::Requests().size(), 1u);
  EXPECT_TRUE(Launcher::Requests()[0].launched);
  // The stand-in runs on its own; wait for what it writes (a generous bound, not a speed test).
  for (int i = 0; i < 500 && !std::filesystem::exists(out); i++) usleep(10000);
  EXPECT_EQ(TempDir::Read(out), "1\n" + url + "\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
  Launcher::ClearRequests();
}

TEST(PlatformLifecycle, FocusAndDeveloperKeyMoveTheAppToTheBackgroundOnChangesOnly) {
  AppLifecycle::Reset();
  std::vector<std::string> seen;
  auto focus = AppLifecycle::OnApplicationFocus().Connect([&](bool f) { seen.push_back(f ? "focus" : "blur"); });
  auto pause = AppLifecycle::OnApplicationPause().Connect([&](bool p) { seen.push_back(p ? "pause" : "resume"); });
  AppLifecycle::NotifyWindowFocus(false);
  AppLifecycle::SetInBackground(true);
  AppLifecycle::NotifyWindowFocus(true);
  AppLifecycle::ToggleBackground();
  AppLifecycle::ToggleBackground();
  // SetInBackground(true) adds nothing, because losing focus had already paused the application.
  // Gaining focus resumes it, and the two toggles add one more pause and resume. The focus event
  // comes before the pause or resume it causes.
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
