#pragma once
#include "engine/physics/Collider.h"

class CapsuleCollider : public Collider {
  CO_OBJECT(CapsuleCollider, Collider)
 public:
  void Fields(FieldVisitor& v) override;
  Vector3 center() const { return _center; }
  void SetCenter(Vector3 c);
  float radius() const { return _radius; }
  void SetRadius(float r);
  // Full height, caps included.
  float height() const { return _height; }
  void SetHeight(float h);
  // Axis of the capsule: 0 x, 1 y, 2 z.
  int direction() const { return _direction; }
  void SetDirection(int axis);

  std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
  Vector3 ShapeCenter() const override { return _center; }
  Vector3 ClosestPointLocal(Vector3 local, Vector3 scale) const override;
  // Radius and half the distance between the cap centres under a world scale.
  void ScaledDimensions(Vector3 scale, float& radius, float& halfSegment) const;

 private:
  Vector3 _center;
  float _radius = 0.5f;
  float _height = 2.0f;
  int _direction = 1;
};
