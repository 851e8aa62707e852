#pragma once
#include <memory>

#include "engine/base/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

class btCollisionShape;
struct ColliderRecord;
class PhysicMaterial;
class Rigidbody;

// Base of the collision shapes. Colliders on a body's object and on its children without a body of
// their own form the body's compound shape; the others are static. Triggers sense but never push.
class Collider : public Component {
  CO_OBJECT(Collider, Component)
 public:
  void Fields(FieldVisitor& v) override;
  Collider();
  ~Collider() override;

  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool isTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool trigger);

  // The body this collider moves with, or none.
  Rigidbody* attachedRigidbody() const;

  // The material shared with other colliders (none: the default material).
  PhysicMaterial* sharedMaterial() const { return _sharedMaterial.get(); }
  void SetSharedMaterial(PhysicMaterial* material);
  // This collider's own copy of its material, made on first use; changing it touches no other collider.
  PhysicMaterial* material();
  // The material contacts use.
  const PhysicMaterial& EffectiveMaterial() const;

  // World-space axis-aligned bounds (empty at the object's position while not in the world).
  Bounds bounds() const;
  // The point on (or in) this collider nearest to `position`, at its current pose.
  Vector3 ClosestPoint(Vector3 position) const;

  // For the physics layer.
  bool IsInWorld() const;
  // Builds the shape for a world-space scale; `offset` is the shape's centre in the collider frame.
  // A bare collider is a point.
  virtual std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const;
  virtual Vector3 ShapeCenter() const { return Vector3::zero; }
  // Analytic closest point in the collider's own unscaled frame, shape scaled by `scale`.
  virtual Vector3 ClosestPointLocal(Vector3 local, Vector3 scale) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  bool IsEnabledFlag() const override { return _enabled; }
  // Shape parameters changed: rebuild before the next step or query.
  void ShapeChanged();

 private:
  bool _enabled = true;
  bool _isTrigger = false;
  Ref<PhysicMaterial> _sharedMaterial;
  std::unique_ptr<PhysicMaterial> _ownMaterial;
  ColliderRecord* _record = nullptr;  // the world's, from the first enable on
};
