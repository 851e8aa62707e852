/*
 * Treats the signed mask as 32 unsigned bits, edits or tests one of them and converts back. The
 * list forms run the single-layer edit through EachLayer, and LayerOf lets plain numbers and
 * std::any values share that loop. Listing goes from GetLayers to GetLayerNames to LayersToString.
 */
#include "core/physics/LayerMaskExtensions.h"

#include "engine/base/LibraryError.h"
#include "engine/physics/LayerMask.h"

namespace LayerMaskExtensions {
namespace {
// Numbers wrap rather than fail: 32 gives bit 0 and -1 gives bit 31. The unsigned 1 allows the
// shift into bit 31.
uint32_t Bit(int layer) { return 1u << (static_cast<uint32_t>(layer) & 31u); }
int32_t Signed(uint32_t bits) { return static_cast<int32_t>(bits); }
int LayerOf(const std::any& value) {
  // The pointer form yields null on a mismatch instead of throwing its own exception. The type
  // must match exactly, so a short or a 64-bit integer is refused even if its value fits.
  const auto* layer = std::any_cast<int32_t>(&value);
  if (!layer) throw LibraryError("Specified cast is not valid.", LibraryError::Kind::InvalidOperation);
  return *layer;
}
int LayerOf(int layer) { return layer; }
// Applies one layer edit per element, in order; the caller's mask is a copy.
template <class Layer>
int32_t EachLayer(int32_t mask, const std::vector<Layer>& layers, int32_t (*edit)(int32_t, int)) {
  // Repeated layers change nothing further. If an element is refused, the caller's mask is
  // untouched.
  for (const Layer& layer : layers) mask = edit(mask, LayerOf(layer));
  return mask;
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
  // Names keep the order of GetLayers, so the same index refers to the same layer in both lists.
  for (int layer : GetLayers(mask)) names.push_back(LayerMask::LayerToName(layer));
  return names;
}
std::string LayersToString(int32_t mask) {
  // The separator follows the position, not the text so far: unnamed layers still take their place.
  std::string text;
  const std::vector<std::string> names = GetLayerNames(mask);
  for (size_t i = 0; i < names.size(); ++i) text += (i == 0 ? "" : ", ") + names[i];
  return text;
}
bool Contains(int32_t mask, int layer) { return (static_cast<uint32_t>(mask) & Bit(layer)) != 0; }

int32_t With(int32_t mask, int layer) { return Signed(static_cast<uint32_t>(mask) | Bit(layer)); }
int32_t With(int32_t mask, const std::vector<int>& layers) { return EachLayer(mask, layers, With); }
int32_t With(int32_t mask, const std::vector<std::any>& layers) { return EachLayer(mask, layers, With); }
// Clearing a bit that is not set has no effect: removing layer 2 from 5 gives 1, and removing it
// again still gives 1.
int32_t WithOut(int32_t mask, int layer) { return Signed(static_cast<uint32_t>(mask) & ~Bit(layer)); }
int32_t WithOut(int32_t mask, const std::vector<int>& layers) { return EachLayer(mask, layers, WithOut); }
int32_t WithOut(int32_t mask, const std::vector<std::any>& layers) { return EachLayer(mask, layers, WithOut); }
// All 32 bits set, whatever mask comes in.
int32_t WithAll(int32_t) { return -1; }
int32_t WithNone(int32_t) { return 0; }
}  // namespace LayerMaskExtensions
