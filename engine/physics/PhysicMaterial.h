#pragma once
#include "engine/base/Object.h"
#include "engine/base/TypeInfo.h"
#include "engine/physics/PhysicsTypes.h"

// Surface properties of colliders. Shared by every collider that refers to it; changes (and swaps
// of a collider's material) apply from the next physics step, to bodies already touching too.
class PhysicMaterial : public Object {
  CO_OBJECT(PhysicMaterial, Object)
 public:
  void Fields(FieldVisitor& v) override;
  PhysicMaterial() = default;
  explicit PhysicMaterial(const std::string& name) { SetName(name); }

  float dynamicFriction = 0.6f;
  // Kept for the data: Bullet has one friction coefficient per contact, which is dynamicFriction.
  float staticFriction = 0.6f;
  float bounciness = 0.0f;
  PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
  PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

  // Combined value of two materials' coefficients under the winning mode.
  static float Combine(float a, PhysicMaterialCombine ma, float b, PhysicMaterialCombine mb);
};
