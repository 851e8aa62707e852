/*
 * Keeps one process-wide asset resolver that starts empty, so ResolveAsset logs a debug line and
 * returns null until SetAssetResolver installs one.
 */
#include "engine/anim/AnimationHandlerTable.h"

#include "engine/base/Debug.h"

namespace {
AnimationEvents::AssetResolver& Resolver() {
  static AnimationEvents::AssetResolver resolver;
  return resolver;
}
}  // namespace

namespace AnimationEvents {
AssetResolver SetAssetResolver(AssetResolver resolver) {
  AssetResolver previous = std::move(Resolver());
  // The previous resolver was moved out above, so a caller can restore it by passing it back.
  Resolver() = std::move(resolver);
  return previous;
}

Object* ResolveAsset(const std::string& assetPath) {
  if (!Resolver()) {
    Debug::LogDebug("anim: no asset resolver for '" + assetPath + "'");
    return nullptr;
  }
  return Resolver()(assetPath);
}
}  // namespace AnimationEvents
