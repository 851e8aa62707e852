#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/platform/Files.h"

// The app's persistent data folder: preferences, analytics and saved games live here.
struct PersistentData {
  // Reads an environment variable; an empty value counts as missing.
  using Environment = std::function<std::optional<std::string>(const std::string& name)>;

  // The folder by the rules: `commandLineDir` when given, else $XDG_DATA_HOME/corner-office (an
  // absolute path only), else $HOME/.local/share/corner-office. None when nothing applies.
  static std::optional<std::string> Resolve(const std::string& commandLineDir, const Environment& env);
  // The process environment.
  static Environment SystemEnvironment();

  // Uses `dir` (from --data-dir) and creates it with its parents. On failure the message is
  // returned and the previous folder stays in use.
  static Status SetDataDir(const std::string& dir);
  // Back to the folder of the environment rules.
  static void UseDefaultDir();

  // The folder, created on first use. Without any usable rule a folder under the system's
  // temporary folder is used and a warning logged.
  static const std::string& Path();
  // `Path()` joined with a relative name.
  static std::string PathOf(const std::string& relative);

  // Changes whenever the folder changes, so holders of open files know to reopen.
  static unsigned Generation();
};
