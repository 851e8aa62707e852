/*
 * Computes with and draws from an inclusive integer span, keeping one lazily drawn value until a
 * bound is set or fields are read in. Bounds are not reordered or checked, except that GetValues
 * rejects a reversed pair.
 */
#include "mathlib/IntRange.h"

#include <cstdint>

#include "engine/base/LibraryError.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

int IntRange::Length() const { return static_cast<int>(static_cast<uint32_t>(_max) - static_cast<uint32_t>(_min)); }
float IntRange::AverageValue() const {
  int sum = static_cast<int>(static_cast<uint32_t>(_min) + static_cast<uint32_t>(_max));
  return static_cast<float>(sum) * 0.5f;
}
// The kept value takes part in operator==, so a first read can make two equal ranges compare
// unequal.
int IntRange::ChosenValue() {
  if (!_chosenValue) _chosenValue = ChooseRandom();
  return *_chosenValue;
}
int IntRange::ChooseRandom() const {
  // The extra one makes _max itself drawable, as the integer Random::Range leaves out its upper
  // bound.
  int upper = static_cast<int>(static_cast<uint32_t>(_max) + 1u);
  return Random::Range(_min, upper);
}
// For 0 to 10, a proportion of 0.25 gives 2.5, which rounds to 2.
int IntRange::GetValue(float proportion) const {
  float fmin = static_cast<float>(_min), fmax = static_cast<float>(_max);
  return Mathf::RoundToInt(fmin + (fmax - fmin) * Mathf::Clamp01(proportion));
}
float IntRange::GetProportion(float value) const {
  return Mathf::InverseLerp(static_cast<float>(_min), static_cast<float>(_max), value);
}
int IntRange::Clamp(int value) const {
  if (value < _min) return _min;
  if (value > _max) return _max;
  return value;
}
int IntRange::Clamp(float value) const {
  return Mathf::FloorToInt(Mathf::Clamp(value, static_cast<float>(_min), static_cast<float>(_max)));
}
bool IntRange::InRange(float value) const {
  return static_cast<float>(_min) <= value && value <= static_cast<float>(_max);
}
std::vector<int> IntRange::GetValues(bool inclusive) const {
  int64_t capacity = static_cast<int64_t>(_max) - _min;
  if (capacity < 0)
    throw LibraryError("Non-negative number required.", LibraryError::Kind::ArgumentOutOfRange, "capacity");
  std::vector<int> values;
  values.reserve(static_cast<size_t>(capacity) + 1);
  if (inclusive) {
    // A 64-bit counter can pass _max even at INT_MAX, so the loop ends.
    for (int64_t v = _min; v <= _max; ++v) values.push_back(static_cast<int>(v));
  } else {
    for (int64_t v = static_cast<int64_t>(_min) + 1; v < _max; ++v) values.push_back(static_cast<int>(v));
  }
  return values;
}
