#pragma once
#include <functional>
#include <string>

class Object;

// How event arguments that name assets reach the asset layer: whoever owns asset loading sets
// the resolver (until then asset arguments arrive as null).
namespace AnimationEvents {
using AssetResolver = std::function<Object*(const std::string& assetPath)>;
// Returns the previous resolver.
AssetResolver SetAssetResolver(AssetResolver resolver);
// The asset, or null (no resolver, or the resolver found nothing; the latter is logged once).
Object* ResolveAsset(const std::string& assetPath);
// Logs once that an event's asset is not the kind its handler takes.
void ReportWrongKind(const std::string& handler, const std::string& assetPath);
// Writes a warning the first time this exact text is reported.
void WarnOnce(const std::string& text);
// Forgets what was reported (tests).
void ResetWarnings();
}  // namespace AnimationEvents
