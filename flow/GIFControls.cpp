/*
 * Switches the effects camera between two culling masks on a key press; the normal mask is
 * captured at the start, so it has to be read before the first switch.
 */
#include "flow/GIFControls.h"

#include "engine/base/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Camera.h"
#include "presentation/CameraManager.h"

CO_REGISTER(GIFControls, Behaviour) {}

void GIFControls::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_cullingMaskNoUI", _cullingMaskNoUI);
}

namespace {
Camera* EffectsCamera() {
  const CameraManager* cameras = CameraManager::Instance();
  return cameras ? cameras->EffectsCamera() : nullptr;
}
}  // namespace

// Layers 0 and 2 are the interface's on the effects camera.
void GIFControls::Start() {
  if (const Camera* camera = EffectsCamera()) _cullingMaskDefault = camera->cullingMask;
  // 5 is 1 + 4, bits 0 and 2. Clearing them leaves the other layers as configured; the default of
  // -1 has every bit set.
  _cullingMaskNoUI &= ~5;
}

void GIFControls::Update() {
  if (!Input::GetKeyDown(KeyCode::F12)) return;
  _hideUI = !_hideUI;
  if (Camera* camera = EffectsCamera()) camera->cullingMask = _hideUI ? _cullingMaskNoUI : _cullingMaskDefault;
}
