/*
 * Clip look-ups that walk the states of an animator's controller, one stopping at the first
 * matching name and the other gathering a map by name. Both treat a null animator or one without a
 * controller as having no clips, and both pass over states that hold no clip.
 */
#include "core/extensions/MiscExtensionsAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/base/LibraryError.h"

namespace MiscExtensions {
std::shared_ptr<const AnimationClip> GetClip(const Animator* animator, const std::string& clipName) {
  if (!animator || !animator->controller()) return nullptr;
  for (auto& state : animator->controller()->States())
    if (state.clip && state.clip->name == clipName) return state.clip;
  return nullptr;
}

std::map<std::string, std::shared_ptr<const AnimationClip>> GetClipDictionary(const Animator* animator) {
  std::map<std::string, std::shared_ptr<const AnimationClip>> clips;
  if (!animator || !animator->controller()) return clips;
  for (auto& state : animator->controller()->States()) {
    if (!state.clip) continue;
    // emplace leaves an existing entry alone and returns it, so the pointer comparison below can
    // tell a clip shared by two states from a different clip with the same name.
    auto [it, added] = clips.emplace(state.clip->name, state.clip);
    if (!added && it->second != state.clip)
      throw LibraryError("An item with the same key has already been added. Key: " + state.clip->name,
                         LibraryError::Kind::Argument);
  }
  return clips;
}
}  // namespace MiscExtensions
