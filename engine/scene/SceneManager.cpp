/*
 * Holds the build list, the loaded scenes and the pending loads in one static State, and moves
 * scenes in and out of it. Load requests are either run at once through LoadNow, queued while a
 * frame is running, or kept as AsyncOperations. ProcessLoads advances the async operations first
 * and then drains the queue. LoadNow and UnloadNow do the actual work and raise the signals, so
 * their order decides what listeners see. The persistent scene is kept outside the loaded list,
 * which is why single-mode loads leave it alone.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <map>

#include "engine/base/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/detail/SceneRuntime.h"

namespace {
struct BuildEntry {
  std::string name;
  SceneManager::Builder builder;
  std::string path;
};
struct QueuedLoad {
  int buildIndex;
  LoadSceneMode mode;
};

struct State {
  std::map<int, BuildEntry> build;
  // Owns the scenes in load order; active points into this list and must be cleared when its scene
  // leaves.
  std::vector<std::unique_ptr<Scene>> loaded;
  std::unique_ptr<Scene> persistent;
  Scene* active = nullptr;
  std::vector<QueuedLoad> queued;
  std::vector<std::shared_ptr<AsyncOperation>> async;
  // While true, LoadScene queues its request instead of loading on the spot.
  bool inFrame = false;
  int asyncFrames = 3;
};

State& S() {
  static State s;
  return s;
}

// Refreshes each root once the builder has finished and the scene counts as loaded.
void MarkLoaded(Scene* scene) {
  for (GameObject* root : scene->GetRootGameObjects()) SceneRuntime::Refresh(root);
}
}  // namespace

void SceneManager::RegisterScene(int buildIndex, const std::string& name, Builder builder, std::string path) {
  // Registering an index again replaces its earlier entry.
  S().build[buildIndex] = {name, std::move(builder), std::move(path)};
}
void SceneManager::ClearBuildList() { S().build.clear(); }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(S().build.size()); }

std::string SceneManager::GetSceneNameByBuildIndex(int buildIndex) {
  auto it = S().build.find(buildIndex);
  return it == S().build.end() ? std::string() : it->second.name;
}

// The map is ordered by index, so when names repeat the lowest index wins.
int SceneManager::GetBuildIndexByName(const std::string& name) {
  for (auto& [index, e] : S().build)
    if (e.name == name) return index;
  return -1;
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  if (!S().build.count(buildIndex)) {
    Debug::LogError("scene: scene with build index " + std::to_string(buildIndex) + " is not in the build list");
    return;
  }
  if (S().inFrame) S().queued.push_back({buildIndex, mode});
  else LoadNow(buildIndex, mode);
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  int index = GetBuildIndexByName(name);
  if (index < 0) {
    Debug::LogError("scene: scene '" + name + "' is not in the build list");
    return;
  }
  LoadScene(index, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  if (!S().build.count(buildIndex)) {
    Debug::LogError("scene: scene with build index " + std::to_string(buildIndex) + " is not in the build list");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->_buildIndex = buildIndex;
  op->_mode = mode;
  S().async.push_back(op);
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  int index = GetBuildIndexByName(name);
  if (index < 0) {
    Debug::LogError("scene: scene '" + name + "' is not in the build list");
    return nullptr;
  }
  return LoadSceneAsync(index, mode);
}

// Only records the request; the scene stays loaded until ProcessLoads runs. Null, unloaded and
// persistent scenes give null.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
  if (!scene || !scene->isLoaded() || scene == S().persistent.get()) return nullptr;
  auto op = std::make_shared<AsyncOperation>();
  op->_unload = true;
  op->_unloadTarget = scene;
  S().async.push_back(op);
  return op;
}

// Falls back to the first living scene in load order when the active one is gone. This repair
// raises no activeSceneChanged.
Scene* SceneManager::GetActiveScene() {
  auto& s = S();
  if (!s.active || !s.active->IsAlive()) {
    s.active = nullptr;
    for (auto& sc : s.loaded)
      if (sc->IsAlive()) {
        s.active = sc.get();
        break;
      }
  }
  if (!s.active) {
    // Objects made before any scene loads (tests, tools) get an empty scene to live in.
    auto scene = std::make_unique<Scene>("Untitled", -1, true);
    scene->_loaded = true;
    s.active = scene.get();
    s.loaded.push_back(std::move(scene));
  }
  return s.active;
}

// Returns true without a signal when the scene is already active. A scene still being built is
// refused, because its loaded flag is set only after the builder returns.
bool SceneManager::SetActiveScene(Scene* scene) {
  if (!scene || !scene->isLoaded() || scene == S().persistent.get()) return false;
  Scene* prev = S().active;
  if (prev == scene) return true;
  S().active = scene;
  activeSceneChanged()(prev, scene);
  return true;
}

int SceneManager::sceneCount() { return static_cast<int>(S().loaded.size()); }

Scene* SceneManager::GetSceneAt(int index) {
  if (index < 0 || index >= sceneCount()) return nullptr;
  return S().loaded[index].get();
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
  for (auto& sc : S().loaded)
    if (sc->name() == name) return sc.get();
  return nullptr;
}

// If the same scene was loaded additively more than once, the earliest copy still loaded is
// returned.
Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
  for (auto& sc : S().loaded)
    if (sc->buildIndex() == buildIndex) return sc.get();
  return nullptr;
}

Scene* SceneManager::PersistentScene() {
  auto& s = S();
  if (!s.persistent) {
    s.persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1, true);
    s.persistent->_loaded = true;
    s.persistent->_persistent = true;
  }
  return s.persistent.get();
}

std::vector<Scene*> SceneManager::LoadedScenes() {
  std::vector<Scene*> out;
  for (auto& sc : S().loaded) out.push_back(sc.get());
  // The persistent scene is created on first use, so it is listed only once something has asked
  // for it.
  if (S().persistent) out.push_back(S().persistent.get());
  return out;
}

Signal<Scene*, Scene*>& SceneManager::activeSceneChanged() {
  static Signal<Scene*, Scene*> s;
  return s;
}
Signal<Scene*, LoadSceneMode>& SceneManager::sceneLoaded() {
  static Signal<Scene*, LoadSceneMode> s;
  return s;
}
Signal<Scene*>& SceneManager::sceneUnloaded() {
  static Signal<Scene*> s;
  return s;
}

// Destroys the objects while the scene is still listed and marked loaded, so their hooks run in a
// working scene. Scenes not in the loaded list are ignored.
void SceneManager::UnloadNow(Scene* scene) {
  auto& s = S();
  auto it = std::find_if(s.loaded.begin(), s.loaded.end(), [&](auto& p) { return p.get() == scene; });
  if (it == s.loaded.end()) return;
  scene->DestroyAllObjects();
  scene->_loaded = false;
  // Keeps the scene alive after it leaves the list, so sceneUnloaded listeners still get a valid
  // pointer; it is freed on return.
  std::unique_ptr<Scene> owned = std::move(*it);
  s.loaded.erase(it);
  if (s.active == scene) s.active = nullptr;
  sceneUnloaded()(scene);
  Object::DestroyImmediate(owned.get());
}

void SceneManager::LoadNow(int buildIndex, LoadSceneMode mode) {
  auto& s = S();
  auto it = s.build.find(buildIndex);
  if (it == s.build.end()) return;
  Scene* prev = s.active;
  if (mode == LoadSceneMode::Single) {
    // UnloadNow erases from s.loaded, so the loop needs its own copy of the pointers.
    std::vector<Scene*> old;
    for (auto& sc : s.loaded) old.push_back(sc.get());
    for (Scene* sc : old) UnloadNow(sc);
    // The previous scene has just been freed, so listeners are given null instead of a dangling
    // pointer.
    prev = nullptr;
  }
  auto owned = std::make_unique<Scene>(it->second.name, buildIndex, true);
  owned->SetPath(it->second.path);
  Scene* scene = owned.get();
  s.loaded.push_back(std::move(owned));
  // An additive load takes over as active only when there is no active scene.
  bool becomesActive = mode == LoadSceneMode::Single || !s.active;
  if (becomesActive) s.active = scene;  // objects made while building or in Awake land here
  if (it->second.builder) it->second.builder(*scene);
  // Set after the builder, so isLoaded() is false while objects are being made and true when the
  // roots are refreshed and the signals fire.
  scene->_loaded = true;
  MarkLoaded(scene);
  if (becomesActive) activeSceneChanged()(prev, scene);
  sceneLoaded()(scene, mode);
}

void SceneManager::ProcessLoads() {
  auto& s = S();
  if (!s.async.empty()) {
    // Completion handlers may start new operations, which would invalidate a loop over s.async
    // itself; those new ones wait for the next call.
    auto ops = s.async;
    for (auto& op : ops) {
      if (op->_done) continue;
      if (op->_unload) {
        // If the target is already gone there is nothing to unload, but the operation still
        // completes.
        if (Scene* target = op->_unloadTarget.get()) UnloadNow(target);
        op->_progress = 1.0f;
        op->_done = true;
        op->completed(op.get());
        continue;
      }
      if (op->_progress < 0.9f) {
        // With asyncFrames at 3 progress goes through about 0.3, 0.6 and 0.9, and the load itself
        // runs on a later call. The max guards against dividing by zero.
        op->_progress = std::min(0.9f, op->_progress + 0.9f / static_cast<float>(std::max(1, s.asyncFrames)));
        continue;
      }
      // A load held back here stays at 0.9 and is checked again on each call.
      if (!op->allowSceneActivation) continue;
      LoadNow(op->_buildIndex, op->_mode);
      op->_progress = 1.0f;
      op->_done = true;
      op->completed(op.get());
    }
    s.async.erase(std::remove_if(s.async.begin(), s.async.end(), [](auto& op) { return op->_done; }), s.async.end());
  }
  while (!s.queued.empty()) {
    QueuedLoad q = s.queued.front();
    // Removed before loading, so a load queued by a builder or listener goes to the back and is
    // still handled by this loop.
    s.queued.erase(s.queued.begin());
    LoadNow(q.buildIndex, q.mode);
  }
}

void SceneManager::SetInFrame(bool inFrame) { S().inFrame = inFrame; }
void SceneManager::SetAsyncLoadFrames(int frames) { S().asyncFrames = frames; }

// Drops pending requests first so none outlives the scenes, then unloads scenes before the runtime
// state and destroy queue are cleared. The build list is kept.
void SceneManager::Reset() {
  auto& s = S();
  s.queued.clear();
  s.async.clear();
  std::vector<Scene*> old;
  for (auto& sc : s.loaded) old.push_back(sc.get());
  for (Scene* sc : old) UnloadNow(sc);
  if (s.persistent) {
    s.persistent->DestroyAllObjects();
    s.persistent.reset();
  }
  s.active = nullptr;
  s.inFrame = false;
  // Takes the default from a fresh State, so the number is written in one place.
  s.asyncFrames = State{}.asyncFrames;
  SceneRuntime::Reset();
  DestroyQueue::Clear();
}
