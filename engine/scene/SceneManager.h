#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/scene/Scene.h"

enum class LoadSceneMode { Single, Additive };

// A background load: progress climbs to 0.9 while loading, the scene activates when allowed,
// then progress is 1 and isDone is true.
class AsyncOperation {
 public:
  float progress() const { return _progress; }
  bool isDone() const { return _done; }
  bool allowSceneActivation = true;
  int priority = 0;
  Signal<AsyncOperation*> completed;

 private:
  friend class SceneManager;
  float _progress = 0.0f;
  bool _done = false;
  int _buildIndex = -1;
  LoadSceneMode _mode = LoadSceneMode::Single;
  bool _unload = false;
  Ref<Scene> _unloadTarget;
};

// The build list and the loaded scenes.
class SceneManager {
 public:
  // Fills a freshly created scene with its objects.
  using Builder = std::function<void(Scene&)>;

  // The build list: index and name; the builder makes the scene's objects.
  static void RegisterScene(int buildIndex, const std::string& name, Builder builder, std::string path = {});
  static void ClearBuildList();
  static int sceneCountInBuildSettings();
  static std::string GetSceneNameByBuildIndex(int buildIndex);
  static int GetBuildIndexByName(const std::string& name);  // -1 when unknown

  // Synchronous loads take effect at the end of the current frame (at once outside a frame).
  // Unknown scenes are logged and ignored.
  static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  // Background loads advance once per frame; the scene appears when progress reaches 0.9 and
  // activation is allowed. Returns nullptr (logged) for an unknown scene.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);

  static Scene* GetActiveScene();
  static bool SetActiveScene(Scene* scene);
  static int sceneCount();  // loaded scenes, the persistent one not counted
  static Scene* GetSceneAt(int index);
  static Scene* GetSceneByName(const std::string& name);
  static Scene* GetSceneByBuildIndex(int buildIndex);
  // Where objects marked to survive scene loads live.
  static Scene* PersistentScene();
  // Loaded scenes in load order, then the persistent scene.
  static std::vector<Scene*> LoadedScenes();

  // (previous active scene or null, new active scene)
  static Signal<Scene*, Scene*>& activeSceneChanged();
  static Signal<Scene*, LoadSceneMode>& sceneLoaded();
  static Signal<Scene*>& sceneUnloaded();

  // Frame loop: advances background loads, applies queued loads. `inFrame` false applies at once.
  static void ProcessLoads();
  static void SetInFrame(bool inFrame);
  // Background loads need this many frames to reach 0.9 (tests and boot screens see progress).
  static void SetAsyncLoadFrames(int frames);

  // Unloads everything (tests).
  static void Reset();

 private:
  static void LoadNow(int buildIndex, LoadSceneMode mode);
  static void UnloadNow(Scene* scene);
};
