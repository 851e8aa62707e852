#pragma once
#include <functional>
#include <optional>
#include <string>

#include "core/runtime/RuntimeEvent.h"
#include "engine/platform/Device.h"

// The engine's life cycle and a few facts about the running program for code that is not attached to
// a scene object: platform flags, the start-up hook with its hidden update pump that forwards the
// engine's notifications to static events, and the storage folders of each system.
class Runtime {
 public:
  // Platform flags. A built game is never the editor and always playing.
  static bool IsWindows();
  static bool IsOSX();
  static bool IsLinux();
  static bool IsAndroid();
  static bool IsIOS();
  static bool IsEditor() { return false; }
  static bool IsWebGL() { return false; }
  static bool IsStandalone();
  static bool IsMobile();
  static bool IsConsole() { return false; }
  static bool IsDebug();
  static bool IsPlaying() { return true; }
  static bool IsShuttingDown();
  // Runs the start-up hook when it has not run; then whether the editor started in this scene.
  static bool StartedInThisSceneFromEditor();

  // The start-up hook, run once before the first scene's objects are made: records the starting
  // scene, watches scene changes and quitting, and makes the persistent, hidden "Runtime Update
  // Pump". Later calls do nothing.
  static void Initialize();

  // Folders (each created with its parents and returned). Windows: documents / "My Games" /
  // [company /] product [/ "Saves" | "Config" | "Logs"]; macOS: Application Support (logs in
  // Library/Logs); Linux: the XDG data and config homes, logs in /var/log; elsewhere, or when the
  // rule gives nothing, the persistent data folder. Creation errors are raised as IOError.
  static std::string GetGeneralStorageDirectory(bool includeCompanyName = false);
  static std::string GetSaveDirectory(bool includeCompanyName = false);
  static std::string GetConfigDirectory(bool includeCompanyName = false);
  static std::string GetLogDirectory(bool includeCompanyName = false);
  // The paths of each system's rule, nothing created.
  static std::string GetWindowsPath(const std::string& subfolder, bool includeCompanyName = false);
  static std::string GetOSXApplicationSupportPath(const std::string& subfolder, bool includeCompanyName = false);
  static std::string GetOSXLogsPath(bool includeCompanyName = false);
  static std::string GetLinuxSaveDirectory(bool includeCompanyName = false);
  static std::string GetLinuxConfigDirectory(bool includeCompanyName = false);
  static std::string GetLinuxLogDirectory(bool includeCompanyName = false);

  // The application's names as its build gives them; cleaned of forbidden characters per level.
  static inline std::string companyName = "Corner Office";
  static inline std::string productName = "Corner Office";

  static RuntimeEvent<> AwakeCallback;
  static RuntimeEvent<> StartCallback;
  static RuntimeEvent<> OnEnableCallback;
  static RuntimeEvent<> OnDisableCallback;
  static RuntimeEvent<> UpdateCallback;
  static RuntimeEvent<> LateUpdateCallback;
  static RuntimeEvent<> FixedUpdateCallback;
  static RuntimeEvent<bool> OnApplicationFocusCallback;
  static RuntimeEvent<bool> OnApplicationPauseCallback;
  static RuntimeEvent<> OnApplicationQuitCallback;
  // The engine delivers no gizmo, immediate-GUI or camera notifications to a camera-less object in a
  // built game, so these five are offered but never raised.
  static RuntimeEvent<> OnDrawGizmosCallback;
  static RuntimeEvent<> OnGUICallback;
  static RuntimeEvent<> OnPreCullCallback;
  static RuntimeEvent<> OnPreRenderCallback;
  static RuntimeEvent<> OnPostRenderCallback;

  // Seams for tests: the platform and the environment the folder rules read, and a fresh start.
  using Environment = std::function<std::optional<std::string>(const std::string&)>;
  static void SetPlatformForTests(std::optional<RuntimePlatform> platform);
  static void SetEnvironmentForTests(Environment environment);
  static void ResetForTests();

  class RuntimeUpdatePump;

 private:
  static RuntimePlatform Platform();
  static void MarkShuttingDown();
};
