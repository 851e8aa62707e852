/*
 * Forwards transform and tag lookups to the owning object, which the tag calls need to be set, and
 * destroys single components.
 */
#include "engine/scene/Component.h"

#include "engine/base/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/detail/SceneRuntime.h"

CO_REGISTER(Component, Object) {}

Transform* Component::transform() const { return _gameObject ? _gameObject->transform() : nullptr; }
const std::string& Component::tag() const { return _gameObject->tag(); }
bool Component::CompareTag(const std::string& tag) const { return _gameObject->CompareTag(tag); }

void Component::DestroyNow() {
  if (!IsAlive()) return;
  if (_gameObject && this == static_cast<Component*>(_gameObject->transform())) {
    Debug::LogError("scene: can't destroy a transform; destroy its object instead", this);
    return;
  }
  // Teardown runs while the component is still alive and attached; removal comes last because it
  // frees this.
  SceneRuntime::Teardown(this);
  MarkDestroyed();
  if (_gameObject) _gameObject->RemoveComponent(this);  // deletes this
}
