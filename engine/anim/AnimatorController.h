#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/base/Object.h"
#include "engine/base/TypeInfo.h"

// Maps a character kind's state names to clips and speeds. One asset per character kind, shared
// by pointer between the animators that play it; its name is the file's base name.
class AnimatorController : public Object, public std::enable_shared_from_this<AnimatorController> {
  CO_OBJECT(AnimatorController, Object)
 public:
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.0f;
  };

  void AddState(std::string stateName, std::shared_ptr<const AnimationClip> clip, float speed = 1.0f);
  const State* FindState(const std::string& stateName) const;
  const std::vector<State>& States() const { return _states; }

  // Parses a controller file; its clips are loaded through AnimationAssets. A state whose clip
  // does not load is left out and reported in the log; a malformed file fails as a whole.
  static std::shared_ptr<AnimatorController> Parse(const std::string& jsonText, const std::string& controllerName,
                                                   std::string& error);

 private:
  std::vector<State> _states;
};
