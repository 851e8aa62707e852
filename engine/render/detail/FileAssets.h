#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/JsonFields.h"
#include "engine/assets/Resources.h"
#include "engine/base/Debug.h"

// Render assets kept as files (materials and meshes as small JSON objects, pictures as PNG): read once
// per path and shared by every reference to it until the assets unload. A file that fails is
// remembered with its reason, and a broken JSON one is logged once.
template <class T>
struct FileAssets {
  struct Entry {
    std::shared_ptr<T> asset;
    std::string error;
  };
  static std::map<std::string, Entry>& Loaded() {
    static std::map<std::string, Entry> loaded;
    return loaded;
  }

  // Registers T's provider: `read(path)` gives the asset or the reason there is none, once per path.
  template <class Read>
  static bool Provide(Read read) {
    Resources::Provider p;
    p.load = [read](const std::string& path, std::string& error) -> Object* {
      auto& loaded = Loaded();
      auto it = loaded.find(path);
      if (it == loaded.end()) it = loaded.emplace(path, read(path)).first;
      error = it->second.error;
      return it->second.asset.get();
    };
    p.pathOf = [](const Object& obj) {
      for (auto& [path, entry] : Loaded())
        if (entry.asset.get() == &obj) return path;
      return std::string();
    };
    p.unload = [] { Loaded().clear(); };
    Resources::AddProvider(T::StaticType(), std::move(p));
    return true;
  }

  // The same for a JSON file holding one object: `make(json, path)` builds the asset from it.
  template <class Make>
  static bool ProvideJson(Make make) {
    return Provide([make](const std::string& path) { return ReadJson(path, make); });
  }

 private:
  template <class Make>
  static Entry ReadJson(const std::string& path, const Make& make) {
    const std::string file = Resources::FileOf(path);
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return {nullptr, "missing asset '" + path + "'"};
    nlohmann::ordered_json j;
    std::string broken;
    if (Status read = ReadJsonFile(file, j, path + ".json"); !read) broken = read.message;
    else if (!j.is_object()) broken = path + ".json: expected an object";
    if (!broken.empty()) {
      Debug::LogError("assets: " + broken);
      return {nullptr, "asset '" + path + "' could not be loaded"};
    }
    return {make(j, path), {}};
  }
};
