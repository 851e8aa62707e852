/*
 * Watches one transform each frame and loads the next scene a single time.
 */
#include "flow/ChangeSceneAfterWalking.h"

#include "engine/base/FieldVisitor.h"
#include "engine/scene/Transform.h"

CO_REGISTER(ChangeSceneAfterWalking, Behaviour) {}

void ChangeSceneAfterWalking::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_trackingTransform", _trackingTransform);
  v.Field("_triggerX", _triggerX);
  v.Field("_nextScene", _nextScene);
}

void ChangeSceneAfterWalking::Update() {
  const Transform* tracked = _trackingTransform.get();
  // Standing exactly at `_triggerX` does not count: with 12, the load needs an x above 12.
  if (_hasTriggered || !tracked || tracked->position().x <= _triggerX) return;
  _hasTriggered = true;
  _nextScene.Load();
}
