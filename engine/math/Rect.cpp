/*
 * Implements the minimum-edge setters and the containment and overlap tests.
 */
#include "engine/math/Rect.h"

void Rect::SetXMin(float value) {
  // Read before x changes, since xMax() is computed from x.
  float oldMax = xMax();
  x = value;
  width = oldMax - x;
}
void Rect::SetYMin(float value) {
  float oldMax = yMax();
  y = value;
  height = oldMax - y;
}
bool Rect::Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
bool Rect::Overlaps(const Rect& o) const {
  return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
}
