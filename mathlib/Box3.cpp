/*
 * Builds oriented boxes from matrices, bounds, transforms and colliders, and answers geometric
 * queries on them. Sizes are stored in full, while AsMatrix halves them to map the local cube [-1,
 * 1]^3 onto the box. Corner and point queries work in that local space, so they need no separate
 * handling of rotation or size.
 */
#include "mathlib/Box3.h"

#include <cstddef>

#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Transform.h"
#include "mathlib/CollectionErrors.h"
#include "mathlib/MatrixExtensions.h"
#include "mathlib/QuaternionExtensions.h"
#include "mathlib/VectorExtensions.h"

// The matrix scale is a half size, hence the doubling: a scale of 3 gives a dimension of 6, which
// AsMatrix halves back to 3.
Box3::Box3(const Matrix4x4& matrix)
    : _center(MatrixExtensions::GetTranslation(matrix)),
      _rotation(MatrixExtensions::GetRotation(matrix)),
      _dimensions(MatrixExtensions::GetScale(matrix) * 2.0f) {}
Box3::Box3(const Bounds& bounds)
    : _center(bounds.center), _rotation(Quaternion::identity), _dimensions(bounds.extents * 2.0f) {}

Box3::Box3(const Transform& transform)
    : _center(transform.position()), _rotation(transform.rotation()), _dimensions(transform.lossyScale()) {}

Box3::Box3(const BoxCollider* collider) {
  const Transform* t = collider != nullptr ? collider->transform() : nullptr;
  // NullReference does not return, so t is valid from here on.
  if (t == nullptr) CollectionErrors::NullReference();
  _center = t->TransformPoint(collider->center());
  _rotation = t->rotation();
  _dimensions = VectorExtensions::MultiplyComponentWise(collider->size(), t->lossyScale());
}

// Each face centre lies half a dimension from the centre along a rotated axis; a z size of 6 puts
// this one 3 units ahead.
Vector3 Box3::ForwardFacePosition() const { return _center + _rotation * Vector3(0, 0, _dimensions.z * 0.5f); }
Vector3 Box3::BackFacePosition() const { return _center + _rotation * Vector3(0, 0, -_dimensions.z * 0.5f); }
Vector3 Box3::RightFacePosition() const { return _center + _rotation * Vector3(_dimensions.x * 0.5f, 0, 0); }
Vector3 Box3::LeftFacePosition() const { return _center + _rotation * Vector3(-_dimensions.x * 0.5f, 0, 0); }
Vector3 Box3::TopFacePosition() const { return _center + _rotation * Vector3(0, _dimensions.y * 0.5f, 0); }
Vector3 Box3::BottomFacePosition() const { return _center + _rotation * Vector3(0, -_dimensions.y * 0.5f, 0); }

std::array<Vector3, 8> Box3::GetCorners() const {
  // Corner i + 4 lies above corner i, and 0 to 3 run around the bottom face, so callers can rely
  // on this order for edges.
  static const Vector3 local[8] = {{-1, -1, 1}, {1, -1, 1}, {1, -1, -1}, {-1, -1, -1},
                                   {-1, 1, 1},  {1, 1, 1},  {1, 1, -1},  {-1, 1, -1}};
  Matrix4x4 m = AsMatrix();
  std::array<Vector3, 8> corners;
  for (int i = 0; i < 8; ++i) corners[static_cast<size_t>(i)] = m.MultiplyPoint3x4(local[i]);
  return corners;
}

bool Box3::ContainsPoint(Vector3 point) const {
  Vector3 l = InverseTransformPoint(point);
  return l.x >= -1.0f && l.x <= 1.0f && l.y >= -1.0f && l.y <= 1.0f && l.z >= -1.0f && l.z <= 1.0f;
}
Vector3 Box3::ClosestPoint(Vector3 point) const {
  Vector3 l = InverseTransformPoint(point);
  // Clamping each local axis leaves an inside point where it is, apart from rounding, and moves an
  // outside point onto the surface.
  Vector3 clamped(Mathf::Clamp(l.x, -1.0f, 1.0f), Mathf::Clamp(l.y, -1.0f, 1.0f), Mathf::Clamp(l.z, -1.0f, 1.0f));
  return TransformPoint(clamped);
}

void Box3::OnBeforeSerialize() {
  // A valid rotation ends the hook here, so a zero size is then kept; the repairs below change the
  // box itself.
  if (QuaternionExtensions::IsValid(_rotation)) return;
  if (_dimensions == Vector3::zero) _dimensions = Vector3::one;
  _rotation = Quaternion::identity;
}
