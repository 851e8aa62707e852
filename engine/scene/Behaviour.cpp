/*
 * Stores a behaviour's enabled flag and tells SceneRuntime only when it really changes, after the
 * new value is set.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/detail/SceneRuntime.h"

CO_REGISTER(Behaviour, Component) {}

void Behaviour::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  SceneRuntime::EnabledChanged(this);
}

bool Behaviour::isActiveAndEnabled() const { return _enabled && gameObject() && gameObject()->activeInHierarchy(); }
