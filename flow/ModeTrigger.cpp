/*
 * Follows the parent door by polling it each frame, with no events between the two. Start finds
 * the door and shows the off look, and Update picks the look and turns the ornament.
 */
#include "flow/ModeTrigger.h"

#include "engine/base/FieldVisitor.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "flow/ModeSelect.h"

CO_REGISTER(ModeTrigger, Behaviour) {}

void ModeTrigger::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("canSwitchOn", canSwitchOn);
  v.Field("canRotate", canRotate);
  v.Field("_onOffObjects", _onOffObjects);
  v.Field("_rotationObject", _rotationObject);
  v.Field("rotationSpeed", rotationSpeed);
}

namespace {
// Entry 0 is the off look and entry 1 the on look. With fewer than two entries nothing is
// switched.
void Show(const std::vector<Ref<GameObject>>& looks, bool on) {
  if (looks.size() < 2) return;
  if (looks[0]) looks[0]->SetActive(!on);
  if (looks[1]) looks[1]->SetActive(on);
}
}  // namespace

void ModeTrigger::Start() {
  modeSelect = Ref<ModeSelect>(GetComponentInParent<ModeSelect>());
  if (canSwitchOn) Show(_onOffObjects, false);
}

void ModeTrigger::Update() {
  ModeSelect* door = modeSelect.get();
  if (door && door->IsTriggered() && !door->IsLocked()) {
    if (canSwitchOn) Show(_onOffObjects, true);
    // The turn is 60 degrees a second at speed 1, so a frame of 0.02 s adds 1.2 degrees about y.
    if (Transform* t = _rotationObject.get(); t && canRotate)
      t->SetLocalRotation(t->localRotation() * Quaternion::Euler(0, 60.0f * rotationSpeed * Time::deltaTime(), 0));
    return;
  }
  if (canSwitchOn) Show(_onOffObjects, false);
}
