#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/detail/AssetStore.h"

class Object;
struct TypeInfo;

// The one loader behind Resources: the asset root, the providers, and the loading of files into
// the AssetStore. Loading recurses through it (references, nested templates) and never back
// through the Resources facade. Paths given to it are normalised (AssetPaths).
class AssetLoader {
 public:
  static AssetLoader& Get();

  Object* Load(const std::string& path, const TypeInfo& type);
  // Like Load, with the reason when nothing fits.
  Object* LoadReferenced(const std::string& path, const TypeInfo& type, std::string& error);
  std::vector<Object*> LoadAll(const std::string& folder, const TypeInfo& type);
  std::string PathOf(const Object* obj) const;
  void UnloadAll();
  void AddProvider(const TypeInfo& type, Resources::Provider provider);

  Status SetRoot(const std::string& dir);
  const std::string& Root();
  // The file behind a normalised path under the root.
  std::string FileOf(const std::string& path);

 private:
  AssetLoader() = default;
  enum class Head { Missing, Foreign, Broken, Ok };
  struct ProviderEntry {
    const TypeInfo* type;
    Resources::Provider provider;
  };

  const Resources::Provider* ProviderFor(const TypeInfo& type) const;
  Head ReadHead(const std::string& path, nlohmann::ordered_json& j, const TypeInfo*& type);
  void LoadBody(const std::string& path, const nlohmann::ordered_json& j, const TypeInfo& type);
  const AssetStore::Entry* Ensure(const std::string& path, const TypeInfo& want, bool& missing);

  std::string _root;
  std::vector<ProviderEntry> _providers;
};
