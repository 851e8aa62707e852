#pragma once
#include <memory>
#include <string>

#include "engine/base/FieldVisitor.h"
#include "engine/scene/SceneManager.h"

// A scene named in data, with operations to load it, activate it and ask whether it is loaded.
class SceneReference {
 public:
  SceneReference() = default;
  explicit SceneReference(std::string sceneName) : _sceneName(std::move(sceneName)) {}

  bool IsValid() const { return !_sceneName.empty(); }
  const std::string& SceneName() const { return _sceneName; }
  // Loads the named scene with the mode (applied at the end of the frame inside a frame).
  void Load(LoadSceneMode mode = LoadSceneMode::Single) const;
  // The engine's progress handle; null for a name the build list does not know.
  std::shared_ptr<AsyncOperation> LoadAsync(LoadSceneMode mode = LoadSceneMode::Single) const;
  // False for an empty name or when no loaded scene has it.
  bool SetAsActiveScene() const;
  // A loaded scene has exactly this name (case-sensitive).
  bool IsLoaded() const;

  void Fields(FieldVisitor& v) { v.Field("_sceneName", _sceneName); }
  // Serialiser notifications; nothing to do at run time.
  void OnBeforeSerialize() {}
  void OnAfterDeserialize() {}

 private:
  std::string _sceneName;
};
