#pragma once
#include <optional>
#include <string>
#include <vector>

// The executable's options.
struct CommandLine {
  bool help = false;
  bool headless = false;
  std::optional<int> frames;
  std::optional<int> seed;
  std::optional<std::string> dataDir;
  std::optional<std::string> scene;
  std::optional<std::string> ads;
  std::optional<std::string> assets;
  bool debugLog = false;
  bool touch = false;
  bool autoplay = false;
  // 1 or 2 local players for the run.
  std::optional<int> players;
  std::optional<std::string> screenshot;
  std::optional<std::string> inputScript;
  std::optional<std::string> passive;
  // A saved company to play at once (its name, as the editor lists it).
  std::optional<std::string> customGame;

  // Parses argv; on a bad option returns false with a one-line message in `error`.
  bool Parse(const std::vector<std::string>& args, std::string& error);
  static const char* Usage();
};
