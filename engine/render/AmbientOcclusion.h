#pragma once
#include "engine/scene/Behaviour.h"

// Screen-space ambient occlusion on a camera: creases and the floor around objects darken where
// nearby depth stands in front. Off when disabled or at intensity 0.
class AmbientOcclusion : public Behaviour {
  CO_OBJECT(AmbientOcclusion, Behaviour)
 public:
  // 0..1: how dark a fully occluded point goes.
  float intensity = 0.2f;
  // Sharpens the falloff of the occlusion (higher: only deep creases darken).
  float exponent = 5.0f;
  // Depth difference ignored, in world units, so flat surfaces do not shade themselves.
  float bias = 0.15f;
  // Sampling radius in world units.
  float offset = 0.19f;
  // Depth difference, as a multiple of the radius, past which an occluder stops counting (keeps
  // a character far in front of a wall from casting a halo on it).
  float bleed = 4.0f;

  void Fields(FieldVisitor& v) override;
  bool IsActive() const { return isActiveAndEnabled() && intensity > 0.0f; }
};
