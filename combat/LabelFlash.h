#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

class Text;

// The white flash and shake of the HUD counters (the combo number and the special meter).
namespace LabelFlash {
// The label's resting place: its anchored position on a canvas, else its local position.
Vector3 RestingPosition(const Text* label);
void Place(Text* label, const Vector3& position);
// One frame of the flash: counts `flashTime` down by the frame time, whitens the resting `color`
// by twice the time left and, when `shake` holds, shakes the label about `rest` at strength `e`
// (back at rest once the flash is over); without it the label sits at rest.
void Step(Text* label, float& flashTime, const Color& color, const Vector3& rest, bool shake, float e);
}  // namespace LabelFlash
