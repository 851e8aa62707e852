#include "engine/render/Light.h"

#include <algorithm>

CO_REGISTER(Light, Behaviour) {}

namespace {
std::vector<Light*>& Registry() {
  static std::vector<Light*> r;
  return r;
}
}  // namespace

const std::vector<Light*>& Light::All() { return Registry(); }
Light::~Light() { OnDisable(); }

void Light::OnEnable() {
  auto& r = Registry();
  if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}
void Light::OnDisable() {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}
