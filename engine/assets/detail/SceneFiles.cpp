/*
 * Fills scenes from JSON files and registers the scenes of a build list. Both entry points use
 * ReadJson, which turns an asset path into a parsed document and a file name for messages. Build
 * runs both passes of one ObjectTreeReader over all objects before it hands the roots to the
 * scene. RegisterBuildList opens no scene file: it stores a callback for each valid entry, and
 * that callback runs Build later.
 */
#include "engine/assets/detail/SceneFiles.h"

#include <memory>
#include <set>
#include <vector>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/detail/AssetLoader.h"
#include "engine/assets/detail/AssetRefCodec.h"
#include "engine/assets/detail/ObjectTreeReader.h"
#include "engine/base/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

using json = nlohmann::ordered_json;

namespace {
// The defaults are invalid on purpose of the check in RegisterBuildList: an entry that lacks a
// field keeps -1 or an empty text and is reported there.
struct BuildListEntry {
  int buildIndex = -1;
  std::string name;
  std::string file;
  void Fields(FieldVisitor& v) {
    v.Field("buildIndex", buildIndex);
    v.Field("name", name);
    v.Field("file", file);
  }
};
struct BuildListFile {
  std::vector<BuildListEntry> scenes;
  void Fields(FieldVisitor& v) { v.Field("scenes", scenes); }
};

// For "Scenes/Boot" `source` becomes "Scenes/Boot.json". Failures are logged here, so callers just
// return.
bool ReadJson(const std::string& path, std::string& source, json& j) {
  std::string p;
  if (!AssetPaths::Normalise(path, p)) {
    Debug::LogError("assets: bad asset path '" + path + "'");
    return false;
  }
  source = p + ".json";
  if (Status read = ReadJsonFile(AssetLoader::Get().FileOf(p), j, source); !read) {
    Debug::LogError("assets: " + read.message);
    return false;
  }
  return true;
}
}  // namespace

bool SceneFiles::Build(const std::string& path, Scene& scene) {
  std::string source;
  json j;
  if (!ReadJson(path, source, j)) return false;
  try {
    // contains() comes first because [] on a non-const object would insert the missing key.
    if (!j.is_object() || !j.contains("$type") || j["$type"] != "Scene") {
      Debug::LogError("assets: " + source + ": not a scene file (\"$type\": \"Scene\")");
      return false;
    }
    ObjectTreeReader reader(source);
    // Roots stay here until the end, so an exception while building or reading fields destroys
    // them and leaves `scene` untouched.
    std::vector<std::unique_ptr<GameObject>> roots;
    for (auto& [key, value] : j.items()) {
      if (key == "$type") continue;
      if (key != "objects") {
        Debug::LogError("assets: " + source + ": unknown member '" + key + "'");
        continue;
      }
      if (!value.is_array()) {
        Debug::LogError("assets: " + source + ": objects: expected a list");
        continue;
      }
      for (auto& node : value)
        if (auto go = reader.Build(node)) roots.push_back(std::move(go));
    }
    // All roots must be known before any field is read, so the first object can refer to the last.
    // The pointers stay valid when the unique_ptrs move.
    std::vector<GameObject*> raw;
    for (auto& r : roots) raw.push_back(r.get());
    AssetRefCodec refs(source);
    refs.SetSceneRoots(raw);
    reader.ReadFields(refs);
    Debug::LogDebug("scene " + source + ": " + std::to_string(roots.size()) + " root objects");
    for (auto& r : roots) scene.AddRoot(std::move(r));
  } catch (const std::exception& e) {
    Debug::LogError("assets: " + source + ": " + e.what());
    return false;
  }
  return true;
}

int SceneFiles::RegisterBuildList(const std::string& path) {
  std::string source;
  json j;
  if (!ReadJson(path, source, j)) return 0;
  BuildListFile list;
  JsonFields::FromJson(j, list, source);
  std::set<int> indices;
  std::set<std::string> names;
  int count = 0;
  for (size_t i = 0; i < list.scenes.size(); i++) {
    const BuildListEntry& e = list.scenes[i];
    std::string where = source + ": scenes[" + std::to_string(i) + "]: ";
    std::string file;
    if (e.buildIndex < 0 || e.name.empty() || !AssetPaths::Normalise(e.file, file)) {
      Debug::LogError("assets: " + where + "needs a buildIndex of 0 or more, a name and a file");
      continue;
    }
    // The first entry to use an index or a name keeps it; `second` is false for a repeat.
    if (!indices.insert(e.buildIndex).second || !names.insert(e.name).second) {
      Debug::LogError("assets: " + where + "build index or name listed twice");
      continue;
    }
    // `file` is captured by value because the callback runs after this loop's local is gone.
    SceneManager::RegisterScene(
        e.buildIndex, e.name, [file](Scene& scene) { SceneFiles::Build(file, scene); }, file);
    count++;
  }
  return count;
}
