/*
 * Translates between layer names and mask bits through the world's table of 32 names.
 */
#include "engine/physics/LayerMask.h"

#include "engine/physics/detail/PhysicsWorld.h"

int LayerMask::NameToLayer(const std::string& name) {
  // An empty name would otherwise match the first unnamed layer.
  if (name.empty()) return -1;
  const auto& names = PhysicsWorld::Get().LayerNames();
  for (int i = 0; i < 32; i++)
    if (names[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer > 31) return {};
  return PhysicsWorld::Get().LayerNames()[layer];
}

int32_t LayerMask::GetMask(std::initializer_list<std::string> names) {
  uint32_t mask = 0;
  // Layers 3 and 5 give 8 | 32 = 40. The shift is unsigned so that layer 31 can use the sign bit.
  for (const auto& n : names)
    if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
  return static_cast<int32_t>(mask);
}
