/*
 * Holds surface values and blends those of two touching materials. Each side names a combine mode,
 * and the higher ranked mode decides for both, so the order of the sides doesn't matter.
 */
#include "engine/physics/PhysicMaterial.h"

#include <algorithm>

#include "engine/base/FieldVisitor.h"

CO_REGISTER(PhysicMaterial, Object) {}

namespace {
// Maximum beats Multiply beats Minimum beats Average.
int Rank(PhysicMaterialCombine m) {
  switch (m) {
    case PhysicMaterialCombine::Average: return 0;
    case PhysicMaterialCombine::Minimum: return 1;
    case PhysicMaterialCombine::Multiply: return 2;
    case PhysicMaterialCombine::Maximum: return 3;
  }
  return 0;
}
}  // namespace

float PhysicMaterial::Combine(float a, PhysicMaterialCombine ma, float b, PhysicMaterialCombine mb) {
  // For 0.4 with Average and 0.5 with Multiply, ranks 0 and 2 pick Multiply, giving 0.2 rather
  // than 0.45. Equal ranks mean equal modes, so a tie may take either.
  PhysicMaterialCombine m = Rank(ma) >= Rank(mb) ? ma : mb;
  switch (m) {
    case PhysicMaterialCombine::Average: return (a + b) * 0.5f;
    case PhysicMaterialCombine::Minimum: return std::min(a, b);
    case PhysicMaterialCombine::Multiply: return a * b;
    case PhysicMaterialCombine::Maximum: return std::max(a, b);
  }
  // Reached only by a value outside the enum, which Rank() also places level with Average.
  return (a + b) * 0.5f;
}

void PhysicMaterial::Fields(FieldVisitor& v) {
  Object::Fields(v);
  v.Field("dynamicFriction", dynamicFriction, NumberRange::AtLeast(0));
  v.Field("staticFriction", staticFriction, NumberRange::AtLeast(0));
  v.Field("bounciness", bounciness, NumberRange::Between(0, 1));
  v.Field("frictionCombine", frictionCombine);
  v.Field("bounceCombine", bounceCombine);
}
