/*
 * Shows one number as floating text: Setup gives it label, colour and lifetime, and Update spends
 * that lifetime while the text rises.
 */
#include "presentation/DamageNumber.h"

#include <cstdint>
#include <string>

#include "engine/base/FieldVisitor.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(DamageNumber, Behaviour) {}

void DamageNumber::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_life", _life);
  v.Field("text", text);
}

void DamageNumber::Setup(int number, Color color) {
  if (!text) text = Ref<TextMesh>(GetComponentInChildren<TextMesh>());
  // Widened before the sign changes, since negating the lowest int would overflow. -5 gives "+5"
  // and 0 gives "+0".
  const std::string label = number >= 1 ? std::to_string(number) : "+" + std::to_string(-static_cast<int64_t>(number));
  if (TextMesh* t = text.get()) {
    t->SetText(label);
    t->SetColor(color);
  }
  // Scales the current life, so a second call would lengthen it again.
  if (number >= 1) _life *= 1.66f;
}

void DamageNumber::Update() {
  const float dt = Time::deltaTime();
  _life -= dt;
  if (_life <= 0.0f) Object::Destroy(gameObject());
  transform()->SetPosition(transform()->position() + Vector3(0, 0.4f * dt, 0));
  // Fade out over the last half second.
  if (TextMesh* t = text.get()) {
    Color c = t->color();
    // A life of 0.25 gives alpha 0.5. The zero case matters because the method runs on after
    // Destroy.
    c.a = _life < 0.5f ? (_life > 0.0f ? _life / 0.5f : 0.0f) : 1.0f;
    t->SetColor(c);
  }
}
