#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/TypeInfo.h"

class GameObject;

// A set of root objects. Loaded scenes run their objects' hooks; a detached scene (templates,
// tools) only holds objects.
class Scene : public Object {
  CO_OBJECT(Scene, Object)
 public:
  Scene();
  Scene(std::string name, int buildIndex, bool running);
  ~Scene() override;

  int buildIndex() const { return _buildIndex; }
  const std::string& path() const { return _path; }
  void SetPath(std::string p) { _path = std::move(p); }
  bool isLoaded() const { return _loaded; }
  bool IsValid() const { return IsAlive(); }
  // Whether creation and frame hooks run for objects in this scene.
  bool RunsHooks() const { return _running; }
  bool IsPersistent() const { return _persistent; }

  int rootCount() const { return static_cast<int>(_roots.size() - _rootHoles); }
  std::vector<GameObject*> GetRootGameObjects() const;

  // Takes a root object (moving it from wherever it is) and puts it last.
  void AddRoot(std::unique_ptr<GameObject> go);
  // Destroys every object now (hooks run).
  void DestroyAllObjects();

  // A scene that holds objects without running them (templates, tools). The caller owns it.
  static std::unique_ptr<Scene> CreateDetached(const std::string& name);

 protected:
  void DestroyNow() override;

 private:
  friend class SceneManager;
  friend class Transform;
  friend class GameObject;
  // Roots in order. One that leaves leaves a hole, closed up once holes are many or the order is
  // asked for, so tearing down a crowd costs each root its own step rather than the whole list.
  std::vector<std::unique_ptr<GameObject>> _roots;
  size_t _rootHoles = 0;
  size_t _rootSearchFrom = 0;  // where the last root left: a crowd leaves in the order it came
  std::unique_ptr<GameObject> TakeRoot(const GameObject* go);
  // The roots without holes, for whoever reads positions.
  std::vector<std::unique_ptr<GameObject>>& ClosedRoots();
  int _buildIndex = -1;
  std::string _path;
  bool _loaded = false;
  bool _running = false;
  bool _persistent = false;
};
