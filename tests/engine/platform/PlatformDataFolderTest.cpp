/*
 * Checks how the folder for saved data is chosen, switched and created. The choice is tested apart
 * from the real environment: each table row becomes a lookup function handed to Resolve. The other
 * two tests change process-wide state, the current folder and XDG_DATA_HOME, and go back to the
 * default folder at their end so that later tests do not inherit a temporary one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>

#include "engine/platform/Files.h"
#include "engine/platform/PersistentData.h"
#include "support/TempDir.h"

namespace {
struct FolderCase {
  const char* name;
  std::string commandLine;
  std::optional<std::string> xdg;
  std::optional<std::string> home;
  std::optional<std::string> expected;
};

// The lookup captures its own copy of the case. An unset variable comes back as nullopt, which
// stays distinct from one set to an empty string.
PersistentData::Environment Env(const FolderCase& c) {
  return [c](const std::string& name) -> std::optional<std::string> {
    if (name == "XDG_DATA_HOME") return c.xdg;
    if (name == "HOME") return c.home;
    return std::nullopt;
  };
}
}  // namespace

TEST(PlatformDataFolder, RulesFromTheEnvironment) {
  std::string cwd = std::filesystem::current_path().string();
  const FolderCase cases[] = {
      {"command line wins", "/games/co", "/xdg", "/home/u", "/games/co"},
      {"relative command line made absolute", "rel/dir", "/xdg", "/home/u", cwd + "/rel/dir"},
      {"data home", "", "/xdg", "/home/u", "/xdg/corner-office"},
      {"empty data home is missing", "", "", "/home/u", "/home/u/.local/share/corner-office"},
      {"unset data home", "", std::nullopt, "/home/u", "/home/u/.local/share/corner-office"},
      {"relative data home is ignored", "", "rel", "/home/u", "/home/u/.local/share/corner-office"},
      {"nothing set", "", std::nullopt, std::nullopt, std::nullopt},
      {"empty home", "", "", "", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PersistentData::Resolve(c.commandLine, Env(c)), c.expected) << c.name;
  }
}

TEST(PlatformDataFolder, SetDataDirCreatesParentsAndRefusesABadFolder) {
  TempDir dir;
  unsigned before = PersistentData::Generation();
  std::string wanted = dir / "a/b/data";
  ASSERT_TRUE(PersistentData::SetDataDir(wanted));
  EXPECT_TRUE(Files::DirectoryExists(wanted));
  EXPECT_EQ(PersistentData::Path(), wanted);
  EXPECT_NE(PersistentData::Generation(), before);
  EXPECT_EQ(PersistentData::PathOf("prefs.sqlite"), wanted + "/prefs.sqlite");

  // A plain file sits where a parent folder is needed, so "file/data" cannot be made.
  TempDir::Write(dir / "file", "x");
  unsigned kept = PersistentData::Generation();
  Status bad = PersistentData::SetDataDir(dir / "file/data");
  EXPECT_FALSE(bad);
  EXPECT_FALSE(bad.message.empty());
  EXPECT_EQ(PersistentData::Path(), wanted) << "a refused folder changes nothing";
  EXPECT_EQ(PersistentData::Generation(), kept);
  EXPECT_FALSE(PersistentData::SetDataDir(""));
  PersistentData::UseDefaultDir();
}

TEST(PlatformDataFolder, DefaultFolderFollowsTheProcessEnvironmentAndIsCreated) {
  TempDir dir;
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  // Copied because the setenv below may invalidate getenv's pointer; nullopt records that the
  // variable was unset.
  std::optional<std::string> saved = oldXdg ? std::optional<std::string>(oldXdg) : std::nullopt;
  setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
  PersistentData::UseDefaultDir();
  EXPECT_EQ(PersistentData::Path(), dir / "corner-office");
  EXPECT_TRUE(Files::DirectoryExists(dir / "corner-office"));
  if (saved) setenv("XDG_DATA_HOME", saved->c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
  // Chosen again after the variable is restored, or the current folder would still be the
  // temporary one.
  PersistentData::UseDefaultDir();
}
