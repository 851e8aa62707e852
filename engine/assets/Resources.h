#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Status.h"
#include "engine/base/TypeInfo.h"

class Object;

// Packaged assets under the asset root (assets/ of the repository by default): data assets and
// templates, one JSON file each, named by their path without ".json" ("EnemyTypes/Intern").
// A loaded asset stays loaded (the asset system owns it) until UnloadAll. Broken files are logged
// once by name and left out; everything else still loads.
class Resources {
 public:
  // The asset of type T at `path`, or nullptr when there is none of that type. For a template, T
  // may be GameObject (its root) or a component type (that component of the root).
  template <class T>
  static T* Load(const std::string& path) {
    return dynamic_cast<T*>(Load(path, T::StaticType()));
  }
  static Object* Load(const std::string& path, const TypeInfo& type);

  // Every asset of type T (subclasses included) in `folder` and below ("EnemyTypes/"; "" is every
  // folder), sorted by path.
  template <class T>
  static std::vector<T*> LoadAll(const std::string& folder) {
    std::vector<T*> out;
    for (Object* o : LoadAll(folder, T::StaticType())) out.push_back(dynamic_cast<T*>(o));
    return out;
  }
  static std::vector<Object*> LoadAll(const std::string& folder, const TypeInfo& type);

  // The asset path of a loaded data asset or template root (or its component); empty otherwise.
  static std::string GetPath(const Object* obj);

  // Destroys every loaded and created asset (their destroy hooks run) and forgets broken files.
  static void UnloadAll();

  // The asset root. SetRoot fails with a message (changing nothing) when `dir` is not a folder;
  // a new root unloads what the old one loaded.
  static Status SetRoot(const std::string& dir);
  static const std::string& Root();
  // assets/ found upward from the executable, else the one the build was made from.
  static std::string DefaultRoot();
  // The file behind an asset path ("Scenes/Boot" -> "<root>/Scenes/Boot.json"); empty for a bad path.
  static std::string FileOf(const std::string& path);
  // "Scenes/Boot", "Scenes/Boot.json" -> "Scenes/Boot"; false for absolute paths, "..", empty names.
  static bool NormalisePath(const std::string& path, std::string& out);

  // For reference fields: like Load, with the reason when nothing fits.
  static Object* LoadReferenced(const std::string& path, const TypeInfo& type, std::string& error);

  // Assets that another part of the engine keeps, for types that are neither data assets nor
  // templates (clips made from sound recipes, animator controllers, the game mixer's groups).
  // Loading, naming and unloading an object of `type` (or of a subtype) is left to it.
  struct Provider {
    // The object at `path`, or nullptr with the reason.
    std::function<Object*(const std::string& path, std::string& error)> load;
    // The path `load` would take for `obj`; empty when it has none.
    std::function<std::string(const Object& obj)> pathOf;
    // Forgets what it loaded (UnloadAll); may be empty.
    std::function<void()> unload;
  };
  static void AddProvider(const TypeInfo& type, Provider provider);
};
