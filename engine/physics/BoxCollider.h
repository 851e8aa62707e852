/*
 * Declares a box-shaped collider whose size is measured before scaling.
 */
#pragma once
#include "engine/physics/Collider.h"

class BoxCollider : public Collider {
  CO_OBJECT(BoxCollider, Collider)
 public:
  void Fields(FieldVisitor& v) override;
  Vector3 center() const { return _center; }
  void SetCenter(Vector3 c);
  Vector3 size() const { return _size; }
  void SetSize(Vector3 s);

  std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
  /* Returned unscaled and separately, because BuildShape makes a box around the origin without
     this offset. */
  Vector3 ShapeCenter() const override { return _center; }
  Vector3 ClosestPointLocal(Vector3 local, Vector3 scale) const override;

 private:
  Vector3 _center;
  Vector3 _size = Vector3::one;
};
