/*
 * Changes a transform by reading a whole vector, replacing or shifting one component and writing
 * the vector back. The plain axis functions work in world space, the Local ones in the parent's
 * space, and the scale ones on local scale. No state is kept between calls, so two edits in a row
 * read the transform twice and the second sees the first's result.
 */
#include "core/extensions/TransformExtensions.h"

#include "core/extensions/MiscExtensions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "mathlib/MatrixExtensions.h"

namespace TransformExtensions {
void Reset(Transform* t) {
  t->SetLocalPosition(Vector3(0, 0, 0));
  t->SetLocalRotation(Quaternion::identity);
  t->SetLocalScale(Vector3(1, 1, 1));
}

void SetScale(Transform* t, float value) { t->SetLocalScale(Vector3(value, value, value)); }

// World x, so under a rotated parent this one edit can alter several local components.
void SetX(Transform* t, float value) {
  Vector3 p = t->position();
  t->SetPosition(Vector3(value, p.y, p.z));
}
void SetY(Transform* t, float value) {
  Vector3 p = t->position();
  t->SetPosition(Vector3(p.x, value, p.z));
}
void SetZ(Transform* t, float value) {
  Vector3 p = t->position();
  t->SetPosition(Vector3(p.x, p.y, value));
}
// The read and the write must use the same space. With an unrotated, unscaled parent at x = 10,
// SetLocalX(3) puts the child at world x 13, while SetX(3) gives it local x -7.
void SetLocalX(Transform* t, float value) {
  Vector3 p = t->localPosition();
  t->SetLocalPosition(Vector3(value, p.y, p.z));
}
void SetLocalY(Transform* t, float value) {
  Vector3 p = t->localPosition();
  t->SetLocalPosition(Vector3(p.x, value, p.z));
}
void SetLocalZ(Transform* t, float value) {
  Vector3 p = t->localPosition();
  t->SetLocalPosition(Vector3(p.x, p.y, value));
}
void SetScaleX(Transform* t, float value) {
  Vector3 s = t->localScale();
  t->SetLocalScale(Vector3(value, s.y, s.z));
}
void SetScaleY(Transform* t, float value) {
  Vector3 s = t->localScale();
  t->SetLocalScale(Vector3(s.x, value, s.z));
}
void SetScaleZ(Transform* t, float value) {
  Vector3 s = t->localScale();
  t->SetLocalScale(Vector3(s.x, s.y, value));
}
void AddX(Transform* t, float amount) {
  Vector3 p = t->position();
  t->SetPosition(Vector3(p.x + amount, p.y, p.z));
}
void AddY(Transform* t, float amount) {
  Vector3 p = t->position();
  t->SetPosition(Vector3(p.x, p.y + amount, p.z));
}
void AddZ(Transform* t, float amount) {
  Vector3 p = t->position();
  t->SetPosition(Vector3(p.x, p.y, p.z + amount));
}

void SetTRS(Transform* t, const Matrix4x4& matrix) {
  t->SetPosition(MatrixExtensions::GetTranslation(matrix));
  t->SetRotation(MatrixExtensions::GetRotation(matrix));
  // The scale goes in as local scale, while GetTRSMatrix reads lossyScale, which includes the
  // ancestors. Under a parent of scale 2, a matrix scale of 3 reads back as 6.
  t->SetLocalScale(MatrixExtensions::GetScale(matrix));
}

Matrix4x4 GetTRSMatrix(const Transform* t) { return Matrix4x4::TRS(t->position(), t->rotation(), t->lossyScale()); }

Matrix4x4 GetLocalTRSMatrix(const Transform* t) {
  return Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
}

void SetPositionAndRotation(Transform* t, const Vector3& position, const Quaternion& rotation,
                            bool dontChangeChildren) {
  // The children are shifted the opposite way first, and the parent's own move then carries them
  // back. Parent from x = 0 to 5, child at world x 1: the child goes to -4, then returns to 1.
  if (dontChangeChildren) {
    const Vector3 delta = position - t->position();
    // The world-space turn from the old rotation to the new one. Its inverse is applied on the
    // left of the child's rotation, so the parent's turn cancels it.
    const Quaternion change = rotation * Quaternion::Inverse(t->rotation());
    const Quaternion undo = Quaternion::Inverse(change);
    for (Transform* child : MiscExtensions::GetChildren(t)) {
      child->SetPosition(child->position() - delta);
      child->SetRotation(undo * child->rotation());
    }
  }
  // Has to come last: delta and change are measured from the parent's old pose.
  t->SetPositionAndRotation(position, rotation);
}

void DestroyChildren(Transform* t) {
  for (Transform* child : MiscExtensions::GetChildren(t)) MiscExtensions::SmartDestroy(child->gameObject());
}
}  // namespace TransformExtensions
