/*
 * Turns knocks into a flicker whose strength follows the collision impulse. OnCollisionEnter
 * filters and scales the knock, Flicker replaces any running coroutine, and FlickerRoutine
 * alternates the lit and dark looks before restoring the values read in Start.
 */
#include "building/LightFlicker.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FieldVisitor.h"
#include "engine/math/Random.h"
#include "engine/physics/Collision.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(LightFlicker, Behaviour) {}

void LightFlicker::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_light", _light);
  v.Field("_lightCone", _lightCone);
  v.Field("_bulb", _bulb);
  v.Field("_flickerRate", _flickerRate);
  v.Field("_minFlicker", _minFlicker);
  v.Field("_shortCircuitBank", _shortCircuitBank);
}

void LightFlicker::Start() {
  if (Light* light = _light.get()) {
    _startIntensity = light->intensity;
    // The flicker is seen through the cone and the bulb; the light itself stays off.
    light->gameObject()->SetActive(false);
  }
  if (MeshRenderer* bulb = _bulb.get()) _bulbEmissionColour = bulb->material()->GetColor("_EmissionColor");
}

void LightFlicker::OnCollisionEnter(const Collision& collision) {
  const float impulse = collision.impulse().magnitude();
  if (impulse <= 0.1f) return;
  const float since = Time::time() - _lastFlicker;
  if (since <= _minFlicker) return;
  // An impulse of 1 asks for 0.5. With a minimum gap of 0.6, it is cut to 0.3 one second after the
  // last accepted knock but passes whole after 2.6 seconds.
  const float most = since > _minFlicker + 2.0f ? 1.0f : 0.3f;
  Flicker(std::clamp(impulse * 0.5f, 0.1f, most));
  // Only accepted knocks set this time; a direct call to Flicker leaves the gap as it was.
  _lastFlicker = Time::time();
}

void LightFlicker::Flicker(float intensity) {
  if (_flickerRoutine) StopCoroutine(_flickerRoutine);
  // Clamping here covers direct callers too and keeps the factor 1 - intensity in the routine's
  // wait from going negative.
  _flickerRoutine = StartCoroutine(FlickerRoutine(std::clamp(intensity, 0.1f, 1.0f)));
}

void LightFlicker::Show(bool on, float intensity) {
  if (Light* light = _light.get())
    light->intensity = on ? _startIntensity + Random::Range(-1.0f, 1.0f) * intensity : 0.0f;
  if (MeshRenderer* cone = _lightCone.get()) cone->SetEnabled(on);
  if (MeshRenderer* bulb = _bulb.get())
    bulb->material()->SetColor("_EmissionColor", on ? _bulbEmissionColour : Color::black);
}

Routine LightFlicker::FlickerRoutine(float intensity) {
  // The product is truncated: intensity 0.3 with a draw of 15 gives 4 steps, on, off, on, off.
  // Each then waits 0.7 times the drawn delay, while at intensity 1 the wait is zero.
  const int n = static_cast<int>(intensity * static_cast<float>(Random::Range(10, 20)));
  bool on = true;
  for (int i = 0; i < n; i++) {
    EffectSoundBankExtenstions::Play(_shortCircuitBank.get(), transform()->position());
    Show(on, intensity);
    on = !on;
    co_yield WaitForSeconds{Random::Range(0.2f, 0.35f) * (1.0f - intensity)};
  }
  co_yield nullptr;
  // An even step count ends dark and a lit step leaves a random intensity, so all three parts are
  // reset here.
  if (Light* light = _light.get()) light->intensity = _startIntensity;
  if (MeshRenderer* cone = _lightCone.get()) cone->SetEnabled(true);
  if (MeshRenderer* bulb = _bulb.get()) bulb->material()->SetColor("_EmissionColor", _bulbEmissionColour);
}
