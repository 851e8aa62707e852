#include "mathlib/VectorMagnitudeComparer.h"

#include <cmath>

int VectorMagnitudeComparer::Compare(Vector3 x, Vector3 y) const {
  float a = x.sqrMagnitude(), b = y.sqrMagnitude();
  if (a < b) return -1;
  if (a > b) return 1;
  if (a == b) return 0;
  bool na = std::isnan(a), nb = std::isnan(b);
  if (na && nb) return 0;
  return na ? -1 : 1;
}
