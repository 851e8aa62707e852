/*
 * Turns asset paths into parsed clips, controllers and skeletons, and keeps one cache per type.
 * The public loaders go through Load, which normalises the path to a key, looks in the cache, and
 * otherwise reads the file and hands its text to the type's parser. Failures are cached beside
 * successes. Controllers are also offered to Resources through a provider registered during static
 * initialisation, which shares the same cache. Changing the root or unloading empties all three
 * caches.
 */
#include "engine/anim/AnimationAssets.h"

#include <filesystem>
#include <map>
#include <sstream>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonDefinition.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Resources.h"
#include "engine/base/Debug.h"
#include "engine/platform/Files.h"

namespace {
// Empty: the game's asset root (which --assets may move).
std::string& Override() {
  // A function-local static is built on first use, so it is ready even for a call made during
  // static initialisation.
  static std::string root;
  return root;
}
const std::string& RootFolder() { return Override().empty() ? Resources::Root() : Override(); }

// A loaded asset, or null with the reason it failed.
template <class T>
struct Cached {
  std::shared_ptr<const T> asset;
  std::string error;
};
template <class T>
std::map<std::string, Cached<T>>& Cache() {
  static std::map<std::string, Cached<T>> cache;
  return cache;
}
void ClearAll() {
  Cache<AnimationClip>().clear();
  Cache<AnimatorController>().clear();
  Cache<SkeletonDefinition>().clear();
}

std::string Key(std::string path) {
  // "Idle.json" and "Idle" share one cache entry. A bare ".json" is left alone, since cutting it
  // would leave an empty key.
  if (path.size() > 5 && path.ends_with(".json")) path.resize(path.size() - 5);
  return path;
}

// Reads the file of an asset path; false with a message when it cannot.
bool ReadAsset(const std::string& assetPath, std::string& text, std::string& error) {
  std::string file = AnimationAssets::FilePath(assetPath);
  if (file.empty()) {
    error = "'" + assetPath + "' is not a path inside the asset folder";
    return false;
  }
  Status read = Files::ReadAllText(file, text, JsonFields::kMaxFileBytes);
  if (!read) error = read.message;
  return read.ok;
}

// Logs a failure the first time, unless `quiet` takes the reason instead.
template <class T, class ParseFn>
std::shared_ptr<const T> Load(const std::string& assetPath, ParseFn parse, std::string* quiet = nullptr) {
  std::string key = Key(assetPath);
  auto& cache = Cache<T>();
  // A cached failure returns null again without another read or log line; `quiet` receives its
  // stored reason, or an empty string after a success.
  if (auto it = cache.find(key); it != cache.end()) {
    if (quiet) *quiet = it->second.error;
    return it->second.asset;
  }
  // Mark as in progress so that a file naming itself cannot recurse.
  cache[key] = {nullptr, "'" + key + "' refers to itself"};
  std::string text, error;
  std::shared_ptr<const T> loaded;
  // The parser gets only the last part of the key as name: "Animations/Clips/Idle" is parsed as
  // "Idle".
  if (ReadAsset(key, text, error)) loaded = parse(text, std::filesystem::path(key).filename().string(), error);
  if (!loaded) {
    if (quiet) *quiet = error;
    else Debug::LogError("anim: cannot load '" + key + "': " + error);
  }
  // Overwrites the in-progress entry with the outcome. Without this, later loads would keep
  // getting the "refers to itself" error.
  cache[key] = {loaded, loaded ? std::string() : error};
  return loaded;
}

std::shared_ptr<const AnimatorController> ParseController(const std::string& text, const std::string& name,
                                                          std::string& error) {
  return AnimatorController::Parse(text, name, error);
}

// Reference fields name controllers by asset path ("Animations/Controllers/Humanoid").
[[maybe_unused]] const bool kControllerProvider = [] {
  Resources::Provider p;
  p.load = [](const std::string& path, std::string& error) -> Object* {
    std::error_code ec;
    std::string file = AnimationAssets::FilePath(path);
    // A missing file is answered before Load, so it leaves no cache entry and can be found later
    // if it appears.
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) {
      error = "missing asset '" + path + "'";
      return nullptr;
    }
    std::shared_ptr<const AnimatorController> c = Load<AnimatorController>(path, ParseController, &error);
    // The provider hands out a raw pointer, and ownership stays with the cache's shared_ptr. After
    // the caches are cleared it is valid only while some other shared_ptr holds the controller.
    return const_cast<AnimatorController*>(c.get());
  };
  p.pathOf = [](const Object& obj) {
    // Finds the path by comparing addresses across the cache, so an object that is not a cached
    // controller gets an empty string.
    for (auto& [key, entry] : Cache<AnimatorController>())
      if (entry.asset.get() == &obj) return key;
    return std::string();
  };
  // Unloading through this controller provider drops cached clips and skeletons as well.
  p.unload = [] { ClearAll(); };
  Resources::AddProvider(AnimatorController::StaticType(), std::move(p));
  return true;
}();
}  // namespace

namespace AnimationAssets {
std::shared_ptr<const AnimationClip> LoadClip(const std::string& assetPath) {
  return Load<AnimationClip>(assetPath, [](const std::string& text, const std::string& name, std::string& error) {
    return AnimationClip::Parse(text, name, error);
  });
}

std::shared_ptr<const AnimatorController> LoadController(const std::string& assetPath) {
  return Load<AnimatorController>(assetPath, ParseController);
}

std::shared_ptr<const SkeletonDefinition> LoadSkeleton(const std::string& assetPath) {
  return Load<SkeletonDefinition>(assetPath, [](const std::string& text, const std::string& name, std::string& error) {
    return SkeletonDefinition::Parse(text, name, error);
  });
}

const std::string& Root() { return RootFolder(); }
// Keys are relative to the root, so entries from the old folder would answer for the new one if
// they were kept. An empty folder goes back to the Resources root.
void SetRoot(std::string folder) {
  Override() = std::move(folder);
  ClearAll();
}
void ClearCache() { ClearAll(); }

std::string FilePath(const std::string& assetPath) {
  std::string key = Key(assetPath);
  if (key.empty()) return {};
  std::filesystem::path p(key);
  // Joining a path that is absolute or names another drive would replace the root folder instead
  // of extending it.
  if (p.is_absolute() || p.has_root_name()) return {};
  for (auto& part : p)
    if (part == "..") return {};
  return (std::filesystem::path(RootFolder()) / (key + ".json")).string();
}
}  // namespace AnimationAssets
