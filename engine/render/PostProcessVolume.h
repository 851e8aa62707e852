#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/scene/Behaviour.h"

// A post-processing profile applied with a weight: everywhere when global, else while the camera is
// inside the volume's box (its `size`, centred on its object, scaled with it). Volumes are weighed
// in by priority, lowest first; equal priorities in the order they were enabled.
class PostProcessVolume : public Behaviour {
  CO_OBJECT(PostProcessVolume, Behaviour)
 public:
  bool isGlobal = false;
  float weight = 1.0f;
  float priority = 0.0f;
  Vector3 size{1, 1, 1};
  Ref<PostProcessProfile> profile;

  void Fields(FieldVisitor& v) override;
  ~PostProcessVolume() override;

  // Whether the point is inside a local volume's box (always true for a global one).
  bool Contains(Vector3 point) const;
  // Every enabled volume on an active object.
  static const std::vector<PostProcessVolume*>& All();
  // Switches the motion blur off in the profile of every enabled volume that has one.
  static void SwitchOffMotionBlur();
  // The settings a camera at `eye` draws with.
  static PostProcessSettings Evaluate(Vector3 eye);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
