#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <vector>

// Lists, names, tests and edits the layers of a 32-bit layer mask, taking the mask first. A layer
// number becomes a bit by its low five bits; the With... forms return a new mask.
namespace LayerMaskExtensions {
// Ascending, 0 to 31 (layer 31 is a layer like the others).
std::vector<int> GetLayers(int32_t mask);
std::vector<std::string> GetLayerNames(int32_t mask);
// The names joined with ", "; empty for an empty mask.
std::string LayersToString(int32_t mask);
bool Contains(int32_t mask, int layer);

int32_t With(int32_t mask, int layer);
int32_t With(int32_t mask, const std::vector<int>& layers);
// Every value must hold an int32_t; the first that does not fails with an invalid-cast error.
int32_t With(int32_t mask, const std::vector<std::any>& layers);
int32_t WithOut(int32_t mask, int layer);
int32_t WithOut(int32_t mask, const std::vector<int>& layers);
int32_t WithOut(int32_t mask, const std::vector<std::any>& layers);
int32_t WithAll(int32_t mask);
int32_t WithNone(int32_t mask);
}  // namespace LayerMaskExtensions
