/*
 * Lowers the display's transform at once or frame by frame; nothing here raises it again.
 */
#include "flow/HUDHolder.h"

#include "engine/base/FieldVisitor.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(HUDHolder, SingletonBehaviour<HUDHolder>) {}

void HUDHolder::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_hiding", _hiding);
}

// Relative, so repeated calls add up: two drop it 2000 units.
void HUDHolder::QuickHide() { transform()->SetPosition(transform()->position() + Vector3(0.0f, -1000.0f, 0.0f)); }

void HUDHolder::Update() {
  if (!_hiding) return;
  // A frame of 0.02 s lowers it 1.8 units.
  transform()->SetPosition(transform()->position() + Vector3(0.0f, -90.0f * Time::deltaTime(), 0.0f));
}
