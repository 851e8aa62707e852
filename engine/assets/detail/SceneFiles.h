#pragma once
#include <string>

class Scene;

// Scenes from files: {"$type": "Scene", "objects": [<objects as in templates>]}, and the build
// list {"scenes": [{"buildIndex": 0, "name": "Boot", "file": "Scenes/Boot"}, ...]}.
namespace SceneFiles {
// Fills `scene` with the file's objects (their hooks run when the scene finishes loading).
// Problems are logged by file name and the rest loads; false when the file can't be read at all.
bool Build(const std::string& path, Scene& scene);
// Registers the listed scenes with the SceneManager, each built from its file when loaded.
// Bad entries are logged and skipped; returns how many were registered.
int RegisterBuildList(const std::string& path = "Scenes/BuildList");
}  // namespace SceneFiles
