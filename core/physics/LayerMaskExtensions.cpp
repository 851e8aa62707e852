#include "core/physics/LayerMaskExtensions.h"

#include "engine/base/LibraryError.h"
#include "engine/physics/LayerMask.h"

namespace LayerMaskExtensions {
namespace {
uint32_t Bit(int layer) { return 1u << (static_cast<uint32_t>(layer) & 31u); }
int32_t Signed(uint32_t bits) { return static_cast<int32_t>(bits); }
int LayerOf(const std::any& value) {
  const auto* layer = std::any_cast<int32_t>(&value);
  if (!layer) throw LibraryError("Specified cast is not valid.", LibraryError::Kind::InvalidOperation);
  return *layer;
}
}  // namespace

std::vector<int> GetLayers(int32_t mask) {
  std::vector<int> layers;
  for (int layer = 0; layer < 32; ++layer)
    if (Contains(mask, layer)) layers.push_back(layer);
  return layers;
}
std::vector<std::string> GetLayerNames(int32_t mask) {
  std::vector<std::string> names;
  for (int layer : GetLayers(mask)) names.push_back(LayerMask::LayerToName(layer));
  return names;
}
std::string LayersToString(int32_t mask) {
  std::string text;
  for (const std::string& name : GetLayerNames(mask)) text += (text.empty() ? "" : ", ") + name;
  return text;
}
bool Contains(int32_t mask, int layer) { return (static_cast<uint32_t>(mask) & Bit(layer)) != 0; }

int32_t With(int32_t mask, int layer) { return Signed(static_cast<uint32_t>(mask) | Bit(layer)); }
int32_t With(int32_t mask, const std::vector<int>& layers) {
  for (int layer : layers) mask = With(mask, layer);
  return mask;
}
int32_t With(int32_t mask, const std::vector<std::any>& layers) {
  for (const std::any& layer : layers) mask = With(mask, LayerOf(layer));
  return mask;
}
int32_t WithOut(int32_t mask, int layer) { return Signed(static_cast<uint32_t>(mask) & ~Bit(layer)); }
int32_t WithOut(int32_t mask, const std::vector<int>& layers) {
  for (int layer : layers) mask = WithOut(mask, layer);
  return mask;
}
int32_t WithOut(int32_t mask, const std::vector<std::any>& layers) {
  for (const std::any& layer : layers) mask = WithOut(mask, LayerOf(layer));
  return mask;
}
int32_t WithAll(int32_t) { return -1; }
int32_t WithNone(int32_t) { return 0; }
}  // namespace LayerMaskExtensions
