#pragma once
#include <optional>
#include <string>

// How the game starts the engine: the executable's options, already parsed.
struct EngineConfig {
  // No window, no GL and no sound device; the game runs the same.
  bool headless = false;
  // Every frame is one 1/60 s step (headless runs, screenshots), so a run can be replayed.
  bool fixedStep = false;
  int seed = 0;
  bool debugLog = false;
  // The mouse acts as a finger.
  bool touch = false;
  // Addresses and folders go to the desktop (a player's windowed game) rather than to the log.
  bool launchEnabled = false;
  std::optional<std::string> assets;   // asset folder
  std::optional<std::string> dataDir;  // persistent data folder
  std::optional<std::string> ads;      // stand-in advert mode
  // Write the screen of frame `screenshotFrame` to this PNG file.
  std::optional<std::string> screenshot;
  int screenshotFrame = 1;
};

// The one composition root: start-up and shutdown order, the reset between tests, and every
// engine module plugged into the frame's phases in one place (Engine.cpp, PlugFrame).
struct Engine {
  enum class StartResult {
    Started,
    BadInput,  // an option names a folder, mode or frame that can't be used; nothing was opened
    NoWindow,  // no window or GL context could be made
  };
  // Starts every module in order. On failure `error` says why.
  static StartResult Start(const EngineConfig& config, std::string& error);
  // Tells the scenes the application quits, then stops every module in reverse order.
  static void Shutdown();
  // Scenes, objects, the build list, clocks, routines, tweens, the physics world, the mixer, the
  // render settings, the animation events' said-once warnings and every registered static
  // (StaticReset) back to a clean start, on the frame clock; the frame stays plugged (tests).
  static void ResetForTests();

  // Registers the scenes of a build list file with the SceneManager; returns how many.
  static int LoadBuildList(const std::string& path = "Scenes/BuildList");
};
