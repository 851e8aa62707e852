#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

// Layer names and masks. Names come from the physics settings (assets/Settings/Physics.json).
namespace LayerMask {
// -1 when no layer has the name.
int NameToLayer(const std::string& name);
// Empty for an unnamed or out-of-range layer.
std::string LayerToName(int layer);
// Mask of the named layers; unknown names add nothing.
int32_t GetMask(std::initializer_list<std::string> names);
}  // namespace LayerMask
