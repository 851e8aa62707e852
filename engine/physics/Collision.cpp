/*
 * Resolves the other side of a contact to its scene object.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

GameObject* Collision::gameObject() const { return _collider ? _collider->gameObject() : nullptr; }

Transform* Collision::transform() const {
  // The body comes first, so a child collider yields its body's transform, while gameObject()
  // yields the child.
  if (_rigidbody) return _rigidbody->transform();
  return _collider ? _collider->transform() : nullptr;
}
