/*
 * Turns the asset paths in animation events into objects through one replaceable resolver, and
 * logs each distinct warning text once. ResolveAsset and ReportWrongKind both go through WarnOnce,
 * so a bad event in a looping clip is logged once and not on every pass. The resolver and the set
 * of reported texts are function-local statics shared by the whole process.
 */
#include "engine/anim/AnimationEvents.h"

#include <set>

#include "engine/assets/Resources.h"
#include "engine/base/Debug.h"
#include "engine/base/Object.h"
#include "engine/base/TypeInfo.h"

namespace {
std::set<std::string>& Said() {
  static std::set<std::string> said;
  return said;
}

AnimationEvents::AssetResolver& Resolver() {
  // By default event assets come from the game's packaged assets.
  static AnimationEvents::AssetResolver resolver = [](const std::string& path) -> Object* {
    return Resources::Load(path, Object::StaticType());
  };
  return resolver;
}
}  // namespace

namespace AnimationEvents {
AssetResolver SetAssetResolver(AssetResolver resolver) {
  // The old function is moved out before the slot is overwritten, so the caller can put it back
  // later. Setting an empty function is allowed: ResolveAsset then returns null.
  AssetResolver previous = std::move(Resolver());
  Resolver() = std::move(resolver);
  return previous;
}

Object* ResolveAsset(const std::string& assetPath) {
  if (!Resolver()) {
    Debug::LogDebug("anim: no asset resolver for '" + assetPath + "'");
    return nullptr;
  }
  Object* asset = Resolver()(assetPath);
  if (!asset) WarnOnce("anim: event asset '" + assetPath + "' not found");
  return asset;
}

void ReportWrongKind(const std::string& handler, const std::string& assetPath) {
  WarnOnce("anim: event '" + handler + "' does not take an asset like '" + assetPath + "'");
}

void WarnOnce(const std::string& text) {
  // The second member of insert's result is true only when the text was not in the set yet.
  if (Said().insert(text).second) Debug::LogWarning(text);
}

void ResetWarnings() { Said().clear(); }
}  // namespace AnimationEvents
