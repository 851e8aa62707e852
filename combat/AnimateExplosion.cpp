/*
 * Drives a material's channel weights from game time, looping once per loopduration.
 */
#include "combat/AnimateExplosion.h"

#include <cmath>
#include <numbers>

#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

CO_REGISTER(AnimateExplosion, Behaviour) {}

void AnimateExplosion::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("loopduration", loopduration);
  v.Field("currentRender", currentRender);
}

void AnimateExplosion::Start() {
  if (Renderer* r = currentRender.get()) {
    const auto m = r->sharedMaterial();
    Debug::LogDebug(m ? m->name() : std::string("no material"));
  }
}

// Three sines a third of a turn apart cancel out, so the sum stays near 0.75 and the division is
// sound. Single weights can go below 0: t = 0 gives about 0.33, 0.91 and -0.24.
Vector4 AnimateExplosion::ChannelFactor(float t) {
  constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
  const float a = 0.25f + 0.5f * std::sin(kTau * t);
  const float b = 0.25f + 0.5f * std::sin(kTau * (t + 1.0f / 3.0f));
  const float c = 0.25f + 0.5f * std::sin(kTau * (t + 2.0f / 3.0f));
  const float sum = a + b + c;
  return Vector4(a / sum, b / sum, c / sum, 0.0f);
}

void AnimateExplosion::Update() {
  Renderer* r = currentRender.get();
  // A duration of 0 or less leaves the material untouched and avoids dividing by zero.
  if (!r || loopduration <= 0.0f) return;
  if (Material* m = r->material()) m->SetVector("_ChannelFactor", ChannelFactor(Time::time() / loopduration));
}
