#pragma once
#include <string>

// The rules for asset paths, as pure functions: a path names a file under the asset root by its
// folders and base name, without ".json" ("EnemyTypes/Intern").
namespace AssetPaths {
// "Scenes/Boot", "Scenes/Boot.json" -> "Scenes/Boot"; false for absolute paths, "." and "..",
// empty segments, backslashes and NUL.
bool Normalise(const std::string& path, std::string& out);
// A folder for LoadAll: "EnemyTypes/" -> "EnemyTypes", "" -> "" (every folder); false as above.
bool NormaliseFolder(const std::string& folder, std::string& out);
// The file behind a normalised path: "<root>/<path>.json".
std::string FileOf(const std::string& root, const std::string& normalisedPath);
// The asset's name: the path's last segment.
std::string BaseName(const std::string& path);
}  // namespace AssetPaths
