/*
 * Derives values from a range's two bounds; ChosenValue stores its first draw in the object, while
 * ChooseRandom draws afresh on each call.
 */
#include "mathlib/FloatRange.h"

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

float FloatRange::ChosenValue() {
  if (!_chosenValue) _chosenValue = ChooseRandom();
  return *_chosenValue;
}
float FloatRange::ChooseRandom() const { return Random::Range(_min, _max); }
// With bounds 2 and 6, a proportion of 0.25 gives 3 and 1.5 gives 6.
float FloatRange::GetValue(float proportion) const { return _min + (_max - _min) * Mathf::Clamp01(proportion); }
float FloatRange::GetProportion(float value) const { return Mathf::InverseLerp(_min, _max, value); }
float FloatRange::Clamp(float value) const {
  if (value < _min) return _min;
  if (value > _max) return _max;
  return value;
}
int FloatRange::Clamp(int value) const { return Mathf::ToInt(Clamp(static_cast<float>(value))); }
