/*
 * Keeps the parent-child tree and converts between local and world space. Local position, rotation
 * and scale are the stored truth; world matrices and rotation are cached and reused while
 * ChangeStamp() matches the stamp saved with them. Each change to a local value must therefore end
 * in MarkChanged, or stale world values would be returned. A parent's transform owns its child
 * objects and a scene owns the roots, so reparenting moves a unique_ptr from one owner to the
 * other.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/base/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/detail/SceneRuntime.h"

CO_REGISTER(Transform, Component) {}

namespace {
// Every transform's own stamp is drawn from here; 0 is never drawn.
uint64_t g_stamps = 0;
}  // namespace

Transform::Transform() : _ownStamp(++g_stamps) {}
Transform::~Transform() = default;

void Transform::DestroyNow() { Component::DestroyNow(); }

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->_parent) t = t->_parent;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    Debug::LogError("scene: child index out of range: " + std::to_string(index), this);
    return nullptr;
  }
  return _children[index]->transform();
}

// Matches one path part per level, taking the first child with that exact name: "a/b" finds child
// a, then its child b. A missing part gives null. An empty path or a trailing slash looks for a
// child with an empty name.
Transform* Transform::Find(const std::string& path) const {
  const Transform* cur = this;
  size_t start = 0;
  while (cur && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Transform* next = nullptr;
    for (auto& c : cur->_children)
      if (c->name() == part) {
        next = c->transform();
        break;
      }
    cur = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(cur);
}

// A transform counts as its own child here, which lets SetParent refuse both itself and its
// descendants with one test.
bool Transform::IsChildOf(const Transform* parent) const {
  for (const Transform* t = this; t; t = t->_parent)
    if (t == parent) return true;
  return false;
}

// Removes the object from its owner and hands over ownership. The caller must store the result, or
// the object is destroyed. A null result means neither a parent nor a scene held it.
std::unique_ptr<GameObject> Transform::Detach() {
  GameObject* go = gameObject();
  auto take = [&](std::vector<std::unique_ptr<GameObject>>& list) {
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == go; });
    if (it == list.end()) return std::unique_ptr<GameObject>();
    auto owned = std::move(*it);
    list.erase(it);
    return owned;
  };
  std::unique_ptr<GameObject> owned;
  if (_parent) {
    owned = take(_parent->_children);
    _parent = nullptr;
  } else if (go->_rootScene) {
    owned = go->_rootScene->TakeRoot(go);
    go->_rootScene = nullptr;
  }
  return owned;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  if (parent && parent->IsChildOf(this)) {
    Debug::LogError("scene: can't parent a transform under its own child", this);
    return;
  }
  GameObject* go = gameObject();
  // The scene and world pose are read before Detach, which clears the links they are worked out
  // from.
  Scene* oldScene = go->scene();
  Vector3 pos = position();
  Quaternion rot = rotation();
  Vector3 scale = lossyScale();

  auto owned = Detach();
  if (!owned) return;  // not owned by anything: a transform being torn down
  if (parent) {
    parent->_children.push_back(std::move(owned));
    _parent = parent;
  } else {
    oldScene->AddRoot(std::move(owned));
  }
  if (worldPositionStays) {
    if (_parent) {
      // Solves for local values that give the old world pose under the new parent. A world scale
      // of 6 under a parent scale of 2 becomes 3; a zero parent axis gives 0 rather than a
      // division by zero.
      _localRotation = Quaternion::Inverse(_parent->rotation()) * rot;
      _localPosition = _parent->InverseTransformPoint(pos);
      Vector3 ps = _parent->lossyScale();
      _localScale =
          Vector3(ps.x != 0 ? scale.x / ps.x : 0, ps.y != 0 ? scale.y / ps.y : 0, ps.z != 0 ? scale.z / ps.z : 0);
    } else {
      _localRotation = rot;
      _localPosition = pos;
      _localScale = scale;
    }
  }
  MarkChanged();
  // Activity depends on the new parent; a root counts as having an active one.
  go->UpdateActiveInHierarchy(_parent ? _parent->gameObject()->activeInHierarchy() : true);
  SceneRuntime::Refresh(go);
}

int Transform::GetSiblingIndex() const {
  const GameObject* go = gameObject();
  // Roots are packed first so that holes don't count as positions.
  const auto& list = _parent ? _parent->_children : go->_rootScene->ClosedRoots();
  for (size_t i = 0; i < list.size(); i++)
    if (list[i].get() == go) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  GameObject* go = gameObject();
  if (!_parent && !go->_rootScene) return;
  auto& list = _parent ? _parent->_children : go->_rootScene->ClosedRoots();
  int from = GetSiblingIndex();
  // The index is the final position, applied after removal: moving A to 2 in A, B, C, D gives B,
  // C, A, D. Values out of range go to the nearest end.
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  auto owned = std::move(list[from]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + index, std::move(owned));
}

void Transform::SetAsLastSibling() {
  GameObject* go = gameObject();
  if (!_parent && !go->_rootScene) return;
  auto& list = _parent ? _parent->_children : go->_rootScene->ClosedRoots();
  SetSiblingIndex(static_cast<int>(list.size()) - 1);
}

// Each SetParent call takes the last child off the list, which is what ends the loop. Children
// join the scene's roots last one first.
void Transform::DetachChildren() {
  while (!_children.empty()) _children.back()->transform()->SetParent(nullptr, true);
}

void Transform::MarkChanged() { _ownStamp = ++g_stamps; }

void Transform::SetHasChanged(bool v) {
  _hasChangedSet = v;
  // Clearing the flag saves the current stamp as the point later changes are measured from.
  if (!v) _seenStamp = ChangeStamp();
}

void Transform::SetLocalPosition(const Vector3& p) {
  _localPosition = p;
  MarkChanged();
}
void Transform::SetLocalRotation(const Quaternion& q) {
  _localRotation = q;
  MarkChanged();
}
void Transform::SetLocalScale(const Vector3& s) {
  _localScale = s;
  MarkChanged();
}

Matrix4x4 Transform::localToWorldMatrix() const {
  // Read once and stored with the result, so the matrix is rebuilt only after the stamp moves on.
  const uint64_t stamp = ChangeStamp();
  if (_worldStamp != stamp) {
    Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    _world = _parent ? _parent->localToWorldMatrix() * local : local;
    _worldStamp = stamp;
  }
  return _world;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
  const uint64_t stamp = ChangeStamp();
  if (_inverseStamp != stamp) {
    _inverse = localToWorldMatrix().inverse();
    _inverseStamp = stamp;
  }
  return _inverse;
}

// Needs only the parent's matrix, so this transform's own matrix is not built.
Vector3 Transform::position() const {
  return _parent ? _parent->localToWorldMatrix().MultiplyPoint3x4(_localPosition) : _localPosition;
}

Quaternion Transform::rotation() const {
  if (!_parent) return _localRotation;
  const uint64_t stamp = ChangeStamp();
  if (_rotationStamp != stamp) {
    _worldRotation = _parent->rotation() * _localRotation;
    _rotationStamp = stamp;
  }
  return _worldRotation;
}

// Multiplies scales axis by axis and ignores rotation, so under a rotated, unevenly scaled parent
// it only approximates the true world scale.
Vector3 Transform::lossyScale() const {
  if (!_parent) return _localScale;
  return Vector3::Scale(_parent->lossyScale(), _localScale);
}

void Transform::SetPosition(const Vector3& p) {
  _localPosition = _parent ? _parent->InverseTransformPoint(p) : p;
  MarkChanged();
}

void Transform::SetRotation(const Quaternion& q) {
  _localRotation = _parent ? Quaternion::Inverse(_parent->rotation()) * q : q;
  MarkChanged();
}

// Sets both values under a single new stamp.
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  if (_parent) {
    _localPosition = _parent->InverseTransformPoint(p);
    _localRotation = Quaternion::Inverse(_parent->rotation()) * q;
  } else {
    _localPosition = p;
    _localRotation = q;
  }
  MarkChanged();
}

void Transform::Translate(const Vector3& t, Space relativeTo) {
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(t) : t));
}

void Transform::Rotate(const Vector3& euler, Space relativeTo) {
  Quaternion q = Quaternion::Euler(euler);
  // Multiplying on the right turns about the object's own axes; on the left, as in the world case,
  // about the world's.
  if (relativeTo == Space::Self) SetLocalRotation(_localRotation * q);
  else SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
  if (relativeTo == Space::Self) SetLocalRotation(_localRotation * Quaternion::AngleAxis(angle, axis));
  else SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

// Turns the offset from the point, then adds the point back: from (2,0,0) around (1,0,0), 180
// degrees about y gives (0,0,0). The object's own rotation turns by the same amount.
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
  Quaternion q = Quaternion::AngleAxis(angle, axis);
  SetPositionAndRotation(point + q * (position() - point), q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  Vector3 dir = worldPosition - position();
  // A target closer than about 0.00001 units gives no usable direction, so the rotation is left as
  // it is.
  if (dir.sqrMagnitude() < 1e-10f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}
