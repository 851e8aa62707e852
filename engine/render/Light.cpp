/*
 * Maintains the program-wide list of enabled lights, which OnEnable joins and OnDisable leaves,
 * and exposes a light's settings to field visitors.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/base/FieldVisitor.h"

CO_ENUM_NAMES(LightType, {LightType::Directional, "Directional"}, {LightType::Point, "Point"});
CO_ENUM_NAMES(LightShadows, {LightShadows::None, "None"}, {LightShadows::Hard, "Hard"}, {LightShadows::Soft, "Soft"});

CO_REGISTER(Light, Behaviour) {}

void Light::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("type", type);
  v.Field("color", color);
  v.Field("intensity", intensity);
  v.Field("range", range);
  v.Field("shadows", shadows);
  v.Field("shadowStrength", shadowStrength);
}

namespace {
std::vector<Light*>& Registry() {
  static std::vector<Light*> r;
  return r;
}
}  // namespace

const std::vector<Light*>& Light::All() { return Registry(); }
// Removes the pointer even if the light was never disabled, so the list holds no destroyed light.
Light::~Light() { OnDisable(); }

void Light::OnEnable() {
  auto& r = Registry();
  // Guards against a second entry, which would list the light twice.
  if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}
void Light::OnDisable() {
  auto& r = Registry();
  // Does nothing when the light is absent, so repeated calls are harmless.
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}
