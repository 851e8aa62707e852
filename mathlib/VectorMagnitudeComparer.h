#pragma once
#include "engine/math/Vector3.h"

// Orders vectors by length; NaN lengths come first and equal each other.
class VectorMagnitudeComparer {
 public:
  virtual ~VectorMagnitudeComparer() = default;
  virtual int Compare(Vector3 x, Vector3 y) const;
  bool operator()(Vector3 x, Vector3 y) const { return Compare(x, y) < 0; }
};
