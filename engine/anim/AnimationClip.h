#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

// One event of a clip: at `time` the handler of that name is called with one argument.
// Which of the three it receives depends on the handler's own parameter kind.
struct AnimationEvent {
  float time = 0.0f;
  std::string handler;
  float floatArgument = 0.0f;
  int intArgument = 0;
  std::string assetPath;  // resolved when the event fires
};

// A bone's rotation keys, relative to the bone's rest rotation.
struct BoneTrack {
  struct Key {
    float time;
    Quaternion rotation;
  };
  std::string bone;
  std::vector<Key> keys;  // sorted by time, at least one
};

// A hand-authored clip: key poses at times (per-bone rotations relative to the rest pose, an
// optional root offset) and events by time. Loaded from JSON; immutable once loaded.
class AnimationClip {
 public:
  struct RootKey {
    float time;
    Vector3 offset;
  };

  std::string name;
  float length = 1.0f;  // seconds, above 0
  bool loop = false;
  std::vector<BoneTrack> tracks;
  std::vector<RootKey> rootKeys;       // empty: the root bone stays at rest
  std::vector<AnimationEvent> events;  // sorted by time, authored order kept among equal times

  // Rotation of track `index` at clip time t (0 .. length), relative to rest. Keys are slerped;
  // a looping clip wraps from its last key to its first, a one-shot clip holds its end keys.
  Quaternion SampleTrack(size_t index, float t) const;
  Vector3 SampleRoot(float t) const;
  bool HasRootMotion() const { return !rootKeys.empty(); }
  const BoneTrack* FindTrack(const std::string& bone) const;

  // Parses the clip format (assets/Animations/README.md). On failure returns null and sets
  // `error` to a message that says what and where.
  static std::shared_ptr<AnimationClip> Parse(const std::string& jsonText, const std::string& clipName,
                                              std::string& error);
  static std::shared_ptr<AnimationClip> LoadFile(const std::string& filePath, std::string& error);
};
