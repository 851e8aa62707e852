/*
 * Animates a label from a countdown and a resting state that the caller keeps, so nothing is
 * stored here. The resting position should be read before shaking begins, because RestingPosition
 * returns wherever the label is now. Place writes to the same property that was read.
 */
#include "combat/LabelFlash.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace LabelFlash {
// The canvas lays a label out from its anchored position every frame, so the shake moves that.
Vector3 RestingPosition(const Text* label) {
  if (!label) return Vector3::zero;
  if (const RectTransform* r = label->gameObject()->GetComponent<RectTransform>()) {
    const Vector2 p = r->anchoredPosition();
    return Vector3(p.x, p.y, 0.0f);
  }
  return label->transform()->localPosition();
}

void Place(Text* label, const Vector3& position) {
  if (!label) return;
  if (RectTransform* r = label->gameObject()->GetComponent<RectTransform>())
    r->SetAnchoredPosition(Vector2(position.x, position.y));
  else label->transform()->SetLocalPosition(position);
}

void Step(Text* label, float& flashTime, const Color& color, const Vector3& rest, bool shake, float e) {
  // The countdown runs even without a label, so a flash cannot linger.
  flashTime = std::max(flashTime - Time::deltaTime(), 0.0f);
  if (!label) return;
  const float w = 2.0f * flashTime;
  label->SetColor(color + Color(w, w, w, w));
  if (!shake) {
    Place(label, rest);
    return;
  }
  const float s = Mathf::Clamp(2.0f * flashTime, 0.0f, 1.0f);
  const float t = Time::time();
  // With 0.25 s left and `e` at 1 the swing is 4 units; the unequal frequencies keep it from
  // following one straight diagonal.
  Place(label, rest + Vector3(e * s * 8.0f * std::sin(22.0f * e * t), e * s * 8.0f * std::sin(24.0f * e * t), 0.0f));
}
}  // namespace LabelFlash
