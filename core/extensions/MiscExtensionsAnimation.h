#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"

class Animator;

// Clip look-ups on an animator's controller.
namespace MiscExtensions {
// The first clip of the controller (state order) with exactly that name; null when none.
std::shared_ptr<const AnimationClip> GetClip(const Animator* animator, const std::string& clipName);
// Every clip of the controller by name (a clip used by several states counts once); two
// different clips of one name throw LibraryError (Argument).
std::map<std::string, std::shared_ptr<const AnimationClip>> GetClipDictionary(const Animator* animator);
}  // namespace MiscExtensions
