#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

class GameObject;

enum class Space { World, Self };

// Position, rotation and scale in a hierarchy. Owns its child objects, in sibling order.
class Transform : public Component {
  CO_OBJECT(Transform, Component)
 public:
  Transform();
  ~Transform() override;

  Transform* parent() const { return _parent; }
  // Keeps the world pose unless `worldPositionStays` is false (then the local values stay).
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const { return static_cast<int>(_children.size()); }
  Transform* GetChild(int index) const;
  Transform* Find(const std::string& path) const;  // "a/b/c" below this transform
  bool IsChildOf(const Transform* parent) const;   // true for itself too
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  void DetachChildren();

  // Local pose.
  Vector3 localPosition() const { return _localPosition; }
  Quaternion localRotation() const { return _localRotation; }
  Vector3 localScale() const { return _localScale; }
  Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
  void SetLocalPosition(const Vector3& p);
  void SetLocalRotation(const Quaternion& q);
  void SetLocalScale(const Vector3& s);
  void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

  // World pose.
  Vector3 position() const;
  Quaternion rotation() const;
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  Vector3 lossyScale() const;
  void SetPosition(const Vector3& p);
  void SetRotation(const Quaternion& q);
  void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
  void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

  Vector3 forward() const { return rotation() * Vector3::forward; }
  Vector3 right() const { return rotation() * Vector3::right; }
  Vector3 up() const { return rotation() * Vector3::up; }
  void SetForward(const Vector3& f) { SetRotation(Quaternion::LookRotation(f)); }
  void SetRight(const Vector3& r) { SetRotation(Quaternion::FromToRotation(Vector3::right, r)); }
  void SetUp(const Vector3& u) { SetRotation(Quaternion::FromToRotation(Vector3::up, u)); }

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;

  Vector3 TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
  Vector3 InverseTransformPoint(const Vector3& p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
  // Rotation only.
  Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
  // Rotation and scale.
  Vector3 TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }
  Vector3 InverseTransformVector(const Vector3& v) const { return worldToLocalMatrix().MultiplyVector(v); }

  void Translate(const Vector3& t, Space relativeTo = Space::Self);
  void Rotate(const Vector3& euler, Space relativeTo = Space::Self);
  void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float angle);
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up);
  void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up) { LookAt(target->position(), worldUp); }

  // Set whenever this transform or an ancestor moves; whoever watches clears it.
  bool hasChanged() const { return _hasChangedSet || ChangeStamp() != _seenStamp; }
  void SetHasChanged(bool v);
  // Grows on every change of this transform or an ancestor (physics compares it): the newest of the
  // chain's own stamps, which all come from one counter, so a move costs nothing below it.
  uint64_t ChangeStamp() const {
    uint64_t s = _ownStamp;
    for (const Transform* t = _parent; t; t = t->_parent) s = t->_ownStamp > s ? t->_ownStamp : s;
    return s;
  }

  // Children, in sibling order (owned).
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }

 protected:
  void DestroyNow() override;

 private:
  friend class GameObject;
  friend class Scene;
  void MarkChanged();
  std::unique_ptr<GameObject> Detach();  // takes this object out of its parent or scene

  Transform* _parent = nullptr;
  std::vector<std::unique_ptr<GameObject>> _children;
  Vector3 _localPosition;
  Quaternion _localRotation = Quaternion::identity;
  Vector3 _localScale = Vector3::one;
  uint64_t _ownStamp;
  bool _hasChangedSet = true;
  uint64_t _seenStamp = 0;
  // The world pose as last computed, kept while the chain's stamp is the one it was computed at
  // (0: none). The same products in the same order as computing it afresh.
  mutable uint64_t _worldStamp = 0, _inverseStamp = 0, _rotationStamp = 0;
  mutable Matrix4x4 _world, _inverse;
  mutable Quaternion _worldRotation;
};
