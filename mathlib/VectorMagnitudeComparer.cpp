/*
 * Compares squared lengths, which sort as lengths do without a square root.
 */
#include "mathlib/VectorMagnitudeComparer.h"

#include "mathlib/Comparer.h"

int VectorMagnitudeComparer::Compare(Vector3 x, Vector3 y) const {
  return Ordering::CompareFloats(x.sqrMagnitude(), y.sqrMagnitude());
}
