#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

class GameObject;
class Object;
class ScriptableObject;

// What the asset system owns: loaded files by path, and data assets made in memory.
class AssetStore {
 public:
  enum class Kind { Failed, Asset, Template, Scene };
  struct Entry {
    Kind kind = Kind::Failed;
    ScriptableObject* asset = nullptr;  // owned below
    std::unique_ptr<GameObject> root;   // a template, outside every scene
  };

  static Entry* Find(const std::string& path);
  static Entry& Add(const std::string& path);
  // Takes ownership of a data asset; `path` empty for one made in memory.
  static void Adopt(ScriptableObject* asset, const std::string& path = {});
  static void Enable(ScriptableObject* asset);
  static GameObject* SetTemplate(const std::string& path, std::unique_ptr<GameObject> root);
  static void SetFailed(const std::string& path);
  static std::string PathOf(const Object* obj);
  // Frees destroyed assets and templates.
  static void Sweep();
  // A data asset was destroyed: it is freed at the next sweep.
  static void NoteDestroyed(const ScriptableObject* asset);
  // Once a frame: frees the data assets destroyed since the last sweep, so copies made and dropped
  // in play (a fighter's state copies) do not wait for the next asset load to be freed.
  static void SweepDestroyed();
  static void Clear();
  static size_t OwnedCount();
};
