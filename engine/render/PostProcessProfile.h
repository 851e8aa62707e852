#pragma once
#include "engine/assets/ScriptableObject.h"
#include "engine/math/Color.h"

// One look of the screen after the scene is drawn: colour grading, vignette and camera motion blur.
// Volumes mix profiles by weight; the neutral profile changes nothing.
class PostProcessProfile : public ScriptableObject {
  CO_OBJECT(PostProcessProfile, ScriptableObject)
 public:
  // In stops: +1 doubles the light.
  float exposure = 0.0f;
  // -1 (flat grey) .. 1; 0 leaves the image alone.
  float contrast = 0.0f;
  // -1 (grey) .. 1; 0 leaves the image alone.
  float saturation = 0.0f;
  Color colorFilter = Color::white;
  // 0..1: how dark the corners go.
  float vignette = 0.0f;
  // Whether the profile holds a motion blur at all, and whether it is on.
  bool hasMotionBlur = false;
  bool motionBlurEnabled = true;
  // Fraction of the frame's camera motion the blur smears over.
  float motionBlurShutter = 0.5f;

  void Fields(FieldVisitor& v) override;
};

// What the post pass draws with, after every volume is weighed in.
struct PostProcessSettings {
  float exposure = 0.0f;
  float contrast = 0.0f;
  float saturation = 0.0f;
  Color colorFilter = Color::white;
  float vignette = 0.0f;
  float motionBlur = 0.0f;

  // This blended toward `profile` by `weight` (0..1), value by value.
  void Blend(const PostProcessProfile& profile, float weight);
  // Nothing for the pass to do.
  bool IsNeutral() const;
};
