#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

enum class LightType { Directional, Point };
enum class LightShadows { None, Hard, Soft };

// A directional light (its object's forward is the way the light travels) or a point light.
// Only the brightest directional light is used, with up to eight point lights.
class Light : public Behaviour {
  CO_OBJECT(Light, Behaviour)
 public:
  LightType type = LightType::Point;
  Color color = Color::white;
  float intensity = 1.0f;
  float range = 10.0f;
  LightShadows shadows = LightShadows::None;
  float shadowStrength = 0.6f;

  void Fields(FieldVisitor& v) override;

  // Every enabled light on an active object.
  static const std::vector<Light*>& All();

 public:
  ~Light() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
