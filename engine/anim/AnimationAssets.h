#pragma once
#include <memory>
#include <string>

class AnimationClip;
class AnimatorController;
class SkeletonDefinition;

// Loads clips, controllers and skeleton descriptions by asset path ("Animations/Clips/Idle",
// the ".json" may be left out) from the asset root, once each. A failure is logged once and
// answers null from then on.
namespace AnimationAssets {
std::shared_ptr<const AnimationClip> LoadClip(const std::string& assetPath);
std::shared_ptr<const AnimatorController> LoadController(const std::string& assetPath);
std::shared_ptr<const SkeletonDefinition> LoadSkeleton(const std::string& assetPath);

// The folder asset paths are relative to; the repository's assets/ unless changed (tests).
const std::string& Root();
void SetRoot(std::string folder);
// Forgets what was loaded (tests, tools).
void ClearCache();

// The file an asset path names, or empty when the path is not a plain relative path inside the
// root (absolute, or climbing out with "..").
std::string FilePath(const std::string& assetPath);
}  // namespace AnimationAssets
