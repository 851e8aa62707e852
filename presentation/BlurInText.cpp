/*
 * Awake finds a text among the children, stores its colour and sets a dim, soft start; Update then
 * derives both brightness and softness from one elapsed-time counter.
 */
#include "presentation/BlurInText.h"

#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

CO_REGISTER(BlurInText, Behaviour) {}

void BlurInText::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_duration", _duration);
}

namespace {
constexpr float kSoftness = 0.45f;
Color Dimmed(Color c, float k) { return Color(c.r * k, c.g * k, c.b * k, 1.0f); }
}  // namespace

void BlurInText::Awake() {
  _text = Ref<Text>(GetComponentInChildren<Text>(true));
  Text* text = _text.get();
  if (!text) return;
  _textColor = text->color();
  text->softness = kSoftness;
  text->SetColor(Dimmed(_textColor, 0.3f));
}

void BlurInText::Update() {
  Text* text = _text.get();
  if (!text) return;
  _counter += Time::deltaTime();
  const float p = Mathf::Clamp01(_counter / _duration);
  // Squaring p holds the brightening back: halfway through, brightness is 0.3 + 0.7 * 0.25 = 0.475
  // while softness has already halved to 0.225.
  text->SetColor(Dimmed(_textColor, 0.3f + 0.7f * p * p));
  text->softness = kSoftness * (1.0f - p);
}
