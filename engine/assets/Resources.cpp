/*
 * Passes loads, path queries and root changes on to the one AssetLoader and keeps no state here.
 * The exceptions are path normalising and the search for a default root, which the loader calls
 * back for when its root is needed and still unset.
 */
#include "engine/assets/Resources.h"

#include <filesystem>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/detail/AssetLoader.h"
#include "engine/platform/Files.h"

namespace fs = std::filesystem;

Object* Resources::Load(const std::string& path, const TypeInfo& type) { return AssetLoader::Get().Load(path, type); }
Object* Resources::LoadReferenced(const std::string& path, const TypeInfo& type, std::string& error) {
  return AssetLoader::Get().LoadReferenced(path, type, error);
}
std::vector<Object*> Resources::LoadAll(const std::string& folder, const TypeInfo& type) {
  return AssetLoader::Get().LoadAll(folder, type);
}
std::string Resources::GetPath(const Object* obj) { return AssetLoader::Get().PathOf(obj); }
void Resources::UnloadAll() { AssetLoader::Get().UnloadAll(); }
void Resources::AddProvider(const TypeInfo& type, Provider provider) {
  AssetLoader::Get().AddProvider(type, std::move(provider));
}
Status Resources::SetRoot(const std::string& dir) { return AssetLoader::Get().SetRoot(dir); }
const std::string& Resources::Root() { return AssetLoader::Get().Root(); }
bool Resources::NormalisePath(const std::string& path, std::string& out) { return AssetPaths::Normalise(path, out); }

std::string Resources::FileOf(const std::string& path) {
  std::string p;
  // The loader's FileOf takes normalised paths only, so a bad path stops here as an empty string.
  if (!AssetPaths::Normalise(path, p)) return {};
  return AssetLoader::Get().FileOf(p);
}

std::string Resources::DefaultRoot() {
  std::error_code ec;
  const std::string exeDir = Files::ExecutableDir();
  if (!exeDir.empty()) {
    for (fs::path dir = exeDir; !dir.empty(); dir = dir.parent_path()) {
      fs::path candidate = dir / "assets";
      // Looks for the build list inside the folder, so an unrelated "assets" folder further up is
      // passed over.
      if (fs::is_regular_file(candidate / "Scenes" / "BuildList.json", ec)) return candidate.generic_string();
      // The parent of a filesystem root is that root itself, so without this the loop would not
      // end.
      if (dir == dir.parent_path()) break;
    }
  }
  return CO_ASSET_ROOT;
}
