#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class Transform;

// A skeleton's bones and their rest pose, as authored in a skeleton file. Templates carry the
// skeleton as plain scene objects; this builds those objects and gives tools the bone layout.
class SkeletonDefinition {
 public:
  struct Bone {
    std::string name;
    int parent = -1;      // index of an earlier bone, -1 for the skeleton's root bone
    Vector3 position;     // rest local position
    Quaternion rotation;  // rest local rotation
    Vector3 tip;          // drawing end of a bone without children, local
  };

  std::string name;
  std::vector<Bone> bones;  // parents before children

  int IndexOf(const std::string& boneName) const;

  // Creates one scene object per bone under `parent`, in file order, at the rest pose.
  void Instantiate(Transform* parent) const;

  static std::shared_ptr<SkeletonDefinition> Parse(const std::string& jsonText, const std::string& skeletonName,
                                                   std::string& error);
};
