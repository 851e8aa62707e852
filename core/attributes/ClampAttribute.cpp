#include "core/attributes/ClampAttribute.h"

#include <climits>
#include <cmath>

int ClampAttribute::ToInt(float v) {
  if (std::isnan(v)) return INT_MIN;
  // Rounds half to even under the default rounding mode; saturates instead of overflowing.
  const double r = std::nearbyint(static_cast<double>(v));
  if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(r);
}
