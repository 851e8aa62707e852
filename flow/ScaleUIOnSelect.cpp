/*
 * Selection events start a tween of the element's scale, up on select and back to 1 on deselect.
 */
#include "flow/ScaleUIOnSelect.h"

#include "engine/base/FieldVisitor.h"
#include "engine/scene/Transform.h"
#include "engine/time/Tween.h"

CO_REGISTER(ScaleUIOnSelect, Behaviour) {}

void ScaleUIOnSelect::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("scaledValue", scaledValue);
  v.Field("scaleDuration", scaleDuration);
}

// Game time: the tweening library's default base.
void ScaleUIOnSelect::ScaleTo(float scale) {
  // Without this, a quick select and deselect would leave two tweens pulling at the same scale.
  Tweens::Kill(transform());
  Tweens::Scale(transform(), scale, scaleDuration);
}

void ScaleUIOnSelect::OnSelect(BaseEventData&) { ScaleTo(scaledValue); }
// Returns to 1, not to whatever scale the element had before.
void ScaleUIOnSelect::OnDeselect(BaseEventData&) { ScaleTo(1.0f); }
