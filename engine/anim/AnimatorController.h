#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

// Maps a character kind's state names to clips and speeds. One asset per character kind.
class AnimatorController {
 public:
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.0f;
  };

  std::string name;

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
