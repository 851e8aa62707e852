/*
 * Forwards engine notifications to static events and works out storage folders for each system.
 * Initialize() records the active scene, subscribes to scene changes and quit requests, and adds
 * the hidden pump whose overrides raise the events. The folder getters build a candidate path for
 * each desktop system, choose one by platform flag and create it. An empty string passes through
 * these steps as "no path" and ends as the persistent folder. The flags, the environment override,
 * the pump and the subscription ids share one state object, which ResetForTests() replaces.
 */
#include "core/runtime/Runtime.h"

#include <cstdlib>

#include "core/io/IOError.h"
#include "engine/base/Ref.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Files.h"
#include "engine/platform/PersistentData.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

class Runtime::RuntimeUpdatePump : public Behaviour {
  CO_OBJECT(RuntimeUpdatePump, Behaviour)
 protected:
  void Awake() override {
    // Raised before the object is made persistent and hidden, so handlers run ahead of both steps.
    AwakeCallback.Raise();
    GameObject::DontDestroyOnLoad(gameObject());
    gameObject()->SetHideFlags(HideFlags::HideAndDontSave);
  }
  void Start() override { StartCallback.Raise(); }
  void OnEnable() override { OnEnableCallback.Raise(); }
  void OnDisable() override { OnDisableCallback.Raise(); }
  void Update() override { UpdateCallback.Raise(); }
  void LateUpdate() override { LateUpdateCallback.Raise(); }
  void FixedUpdate() override { FixedUpdateCallback.Raise(); }
  void OnApplicationFocus(bool hasFocus) override { OnApplicationFocusCallback.Raise(hasFocus); }
  void OnApplicationPause(bool paused) override { OnApplicationPauseCallback.Raise(paused); }
  void OnApplicationQuit() override {
    // The flag is set first so that quit handlers already see IsShuttingDown() as true. The
    // quit-request subscription made in Initialize() sets the same flag, and setting it twice does
    // no harm.
    MarkShuttingDown();
    OnApplicationQuitCallback.Raise();
  }
};

const TypeInfo& Runtime::RuntimeUpdatePump::StaticType() {
  // Built once on the first call and never deleted, so the returned reference stays valid for the
  // rest of the run.
  static TypeInfo* info = [] {
    auto* t = new TypeInfo("RuntimeUpdatePump", &Behaviour::StaticType());
    t->SetFactory([]() -> Object* { return new RuntimeUpdatePump(); });
    t->SetHooks(kHookUpdate | kHookFixedUpdate | kHookLateUpdate);
    return t;
  }();
  return *info;
}

// An event added here also needs clearing in ResetForTests(), or its subscribers would carry over
// from one test to the next.
RuntimeEvent<> Runtime::AwakeCallback;
RuntimeEvent<> Runtime::StartCallback;
RuntimeEvent<> Runtime::OnEnableCallback;
RuntimeEvent<> Runtime::OnDisableCallback;
RuntimeEvent<> Runtime::UpdateCallback;
RuntimeEvent<> Runtime::LateUpdateCallback;
RuntimeEvent<> Runtime::FixedUpdateCallback;
RuntimeEvent<bool> Runtime::OnApplicationFocusCallback;
RuntimeEvent<bool> Runtime::OnApplicationPauseCallback;
RuntimeEvent<> Runtime::OnApplicationQuitCallback;
RuntimeEvent<> Runtime::OnDrawGizmosCallback;
RuntimeEvent<> Runtime::OnGUICallback;
RuntimeEvent<> Runtime::OnPreCullCallback;
RuntimeEvent<> Runtime::OnPreRenderCallback;
RuntimeEvent<> Runtime::OnPostRenderCallback;

namespace {
// Everything that a reset must forget, apart from the subscriber lists. The two ids mean something
// only while isInitialized is true.
struct RuntimeState {
  Ref<Scene> startingScene;
  Ref<Runtime::RuntimeUpdatePump> updatePump;
  bool isShuttingDown = false;
  bool isInitialized = false;
  uint64_t sceneChangedId = 0;
  uint64_t quittingId = 0;
  std::optional<RuntimePlatform> platform;
  Runtime::Environment environment;
};
// A function-local static is built on first use, so callers do not depend on the initialisation
// order of globals in other source files.
RuntimeState& S() {
  static RuntimeState state;
  return state;
}

void OnActiveSceneChanged(Scene*, Scene* toScene) {
  Scene* starting = S().startingScene.get();
  // Once another scene becomes active the starting scene is forgotten for good; going back to it
  // does not restore the reference.
  if (starting && starting->IsValid() && starting != toScene) S().startingScene = nullptr;
}

std::string Env(const char* name) {
  // An environment set by a test replaces the system's entirely, with no fallback for names it
  // lacks. Unset and empty variables both come back as an empty string, so callers need one check.
  std::optional<std::string> value =
      S().environment ? S().environment(name) : PersistentData::SystemEnvironment()(name);
  return value.value_or("");
}

// Appends a level with the characters the system forbids in file names removed; an empty level
// leaves the path as it is.
std::string AppendDirectory(const std::string& path, const std::string& name, bool windows) {
  // An empty path must stay empty: adding a level would give something like "/Saves", which
  // Create() would no longer recognise as a missing path.
  if (name.empty() || path.empty()) return path;
  std::string cleaned;
  for (char c : name) {
    // The cast keeps bytes above 127, as in UTF-8 names, from counting as negative and being
    // dropped as control characters. For example, "Demo: One" becomes "Demo One" under the Windows
    // rule and is unchanged under the other.
    bool forbidden =
        windows ? (static_cast<unsigned char>(c) < 32 || std::string("<>:\"/\\|?*").find(c) != std::string::npos)
                : (c == '/' || c == '\0');
    if (!forbidden) cleaned += c;
  }
  if (cleaned.empty()) return path;
  return path + (windows ? "\\" : "/") + cleaned;
}
std::string AppendProductPath(const std::string& path, bool includeCompanyName, bool windows) {
  std::string p = includeCompanyName ? AppendDirectory(path, Runtime::companyName, windows) : path;
  return AppendDirectory(p, Runtime::productName, windows);
}
// Prefers the variable, then a folder under HOME. With XDG_DATA_HOME unset and HOME as /home/me,
// the data folder is /home/me/.local/share; with both empty the result is empty.
std::string HomeOr(const char* variable, const char* fallbackUnderHome) {
  std::string value = Env(variable);
  if (!value.empty()) return value;
  std::string home = Env("HOME");
  return home.empty() ? std::string() : home + "/" + fallbackUnderHome;
}

// The persistent folder stands in only for an empty path. A chosen folder that cannot be created
// raises IOError and does not fall back.
std::string Create(const std::string& chosen) {
  std::string path = chosen.empty() ? PersistentData::Path() : chosen;
  Status made = Files::CreateDirectory(path);
  if (!made) throw IOError(made.message);
  return path;
}
// The first system whose flag is set decides; none, or an empty path, means the persistent folder.
std::string Choose(const std::string& windows, const std::string& osx, const std::string& linux) {
  if (Runtime::IsWindows()) return windows;
  if (Runtime::IsOSX()) return osx;
  if (Runtime::IsLinux()) return linux;
  return {};
}
}  // namespace

// The override wins over the device, so the flags below and the folder choice follow it together.
RuntimePlatform Runtime::Platform() { return S().platform ? *S().platform : Device::platform(); }
bool Runtime::IsWindows() { return Platform() == RuntimePlatform::WindowsPlayer; }
bool Runtime::IsOSX() { return Platform() == RuntimePlatform::OSXPlayer; }
bool Runtime::IsLinux() { return Platform() == RuntimePlatform::LinuxPlayer; }
bool Runtime::IsAndroid() { return Platform() == RuntimePlatform::Android; }
bool Runtime::IsIOS() { return false; }
bool Runtime::IsStandalone() { return IsWindows() || IsOSX() || IsLinux(); }
// With an override in place only Android counts as mobile; otherwise the device answers.
bool Runtime::IsMobile() { return S().platform ? IsAndroid() : Device::isMobilePlatform(); }
// Settled when this source file is compiled, by whether NDEBUG is defined.
bool Runtime::IsDebug() {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}
bool Runtime::IsShuttingDown() { return S().isShuttingDown; }
void Runtime::MarkShuttingDown() { S().isShuttingDown = true; }

bool Runtime::StartedInThisSceneFromEditor() {
  Initialize();
  Scene* starting = S().startingScene.get();
  // IsEditor() is constantly false in this build, so the result is false; the call still has the
  // effect of running Initialize().
  return IsEditor() && starting && starting->IsValid();
}

void Runtime::Initialize() {
  RuntimeState& s = S();
  if (s.isInitialized) return;
  // Read before subscribing, so the change handler has a starting scene to compare with.
  s.startingScene = SceneManager::GetActiveScene();
  s.sceneChangedId = SceneManager::activeSceneChanged().Add(OnActiveSceneChanged);
  GameObject* host = GameObject::Create("Runtime Update Pump");
  s.updatePump = host->AddComponent<RuntimeUpdatePump>();
  s.quittingId = AppLifecycle::OnQuitRequested().Add(MarkShuttingDown);
  s.isInitialized = true;
}

std::string Runtime::GetWindowsPath(const std::string& subfolder, bool includeCompanyName) {
  std::string profile = Env("USERPROFILE");
  // Without this check the fixed folders would be appended to nothing, and the non-empty result
  // would prevent the fallback to the persistent folder.
  if (profile.empty()) return {};
  std::string path = AppendProductPath(profile + "\\Documents\\My Games", includeCompanyName, true);
  return AppendDirectory(path, subfolder, true);
}
std::string Runtime::GetOSXApplicationSupportPath(const std::string& subfolder, bool includeCompanyName) {
  std::string home = Env("HOME");
  if (home.empty()) return {};
  std::string path = AppendProductPath(home + "/Library/Application Support", includeCompanyName, false);
  return AppendDirectory(path, subfolder, false);
}
std::string Runtime::GetOSXLogsPath(bool includeCompanyName) {
  std::string home = Env("HOME");
  return home.empty() ? std::string() : AppendProductPath(home + "/Library/Logs", includeCompanyName, false);
}
std::string Runtime::GetLinuxSaveDirectory(bool includeCompanyName) {
  // No check is needed here: an empty base passes through AppendProductPath() unchanged.
  return AppendProductPath(HomeOr("XDG_DATA_HOME", ".local/share"), includeCompanyName, false);
}
std::string Runtime::GetLinuxConfigDirectory(bool includeCompanyName) {
  return AppendProductPath(HomeOr("XDG_CONFIG_HOME", ".config"), includeCompanyName, false);
}
std::string Runtime::GetLinuxLogDirectory(bool includeCompanyName) {
  // Reads no environment variable, so this path is never empty.
  return AppendProductPath("/var/log", includeCompanyName, false);
}

std::string Runtime::GetGeneralStorageDirectory(bool c) {
  // All three candidates are built before one is chosen, which only reads the environment; nothing
  // is created until Create() gets the chosen path.
  return Create(Choose(GetWindowsPath("", c), GetOSXApplicationSupportPath("", c), GetLinuxSaveDirectory(c)));
}
std::string Runtime::GetSaveDirectory(bool c) {
  // Linux has no "Saves" level, so saves share the general storage folder there.
  return Create(Choose(GetWindowsPath("Saves", c), GetOSXApplicationSupportPath("Saves", c), GetLinuxSaveDirectory(c)));
}
std::string Runtime::GetConfigDirectory(bool c) {
  return Create(
      Choose(GetWindowsPath("Config", c), GetOSXApplicationSupportPath("Config", c), GetLinuxConfigDirectory(c)));
}
std::string Runtime::GetLogDirectory(bool c) {
  return Create(Choose(GetWindowsPath("Logs", c), GetOSXLogsPath(c), GetLinuxLogDirectory(c)));
}

void Runtime::SetPlatformForTests(std::optional<RuntimePlatform> platform) { S().platform = platform; }
void Runtime::SetEnvironmentForTests(Environment environment) { S().environment = std::move(environment); }
void Runtime::ResetForTests() {
  RuntimeState& s = S();
  // Without a completed Initialize() the ids are still 0 and belong to no subscription made here.
  if (s.isInitialized) {
    SceneManager::activeSceneChanged().Disconnect(s.sceneChangedId);
    AppLifecycle::OnQuitRequested().Disconnect(s.quittingId);
  }
  if (RuntimeUpdatePump* pump = s.updatePump.get()) Object::DestroyImmediate(pump->gameObject());
  for (RuntimeEvent<>* e :
       {&AwakeCallback, &StartCallback, &OnEnableCallback, &OnDisableCallback, &UpdateCallback, &LateUpdateCallback,
        &FixedUpdateCallback, &OnApplicationQuitCallback, &OnDrawGizmosCallback, &OnGUICallback, &OnPreCullCallback,
        &OnPreRenderCallback, &OnPostRenderCallback})
    e->Clear();
  // These two carry a bool, so they are a different type and cannot join the pointer list above.
  OnApplicationFocusCallback.Clear();
  OnApplicationPauseCallback.Clear();
  // Comes last because the ids and the pump are read from the state above. It also drops the
  // platform and environment overrides and the shutdown flag.
  s = RuntimeState{};
}
