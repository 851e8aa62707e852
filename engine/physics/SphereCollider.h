/*
 * Declares a sphere given by an unscaled centre and radius, which change only through the setters
 * or Fields.
 */
#pragma once
#include "engine/physics/Collider.h"

class SphereCollider : public Collider {
  CO_OBJECT(SphereCollider, Collider)
 public:
  void Fields(FieldVisitor& v) override;
  Vector3 center() const { return _center; }
  void SetCenter(Vector3 c);
  float radius() const { return _radius; }
  void SetRadius(float r);

  std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
  // Returned without scale, unlike in ClosestPointLocal, which multiplies the centre by the scale
  // it is given.
  Vector3 ShapeCenter() const override { return _center; }
  Vector3 ClosestPointLocal(Vector3 local, Vector3 scale) const override;
  // Radius under a world scale: the largest axis wins.
  float ScaledRadius(Vector3 scale) const;

 private:
  Vector3 _center;
  float _radius = 0.5f;
};
