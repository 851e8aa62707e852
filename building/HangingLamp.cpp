/*
 * Each collision starts a coroutine that switches the light's intensity and the shade's emission
 * between dark and the values read in Awake. A new collision stops the running blink first, so two
 * coroutines never drive the lamp at once.
 */
#include "building/HangingLamp.h"

#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Random.h"
#include "engine/physics/Collision.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

CO_REGISTER(HangingLamp, Behaviour) {}

void HangingLamp::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("light", light);
  v.Field("lightRenderer", lightRenderer);
}

void HangingLamp::Awake() {
  // Both values must be read before the first blink, because Show overwrites them on the light and
  // the material.
  if (Light* l = light.get()) _defaultIntensity = l->intensity;
  if (MeshRenderer* shade = lightRenderer.get()) _emissionColour = shade->material()->GetColor("_EmissionColor");
}

void HangingLamp::OnCollisionEnter(const Collision& collision) {
  if (_flickerRoutine) StopCoroutine(_flickerRoutine);
  Debug::Log("Lamp Collision: " + collision.gameObject()->name());
  _flickerRoutine = StartCoroutine(FlickerRoutine(5 + Random::Range(-2, 3), Random::Range(0.01f, 0.15f)));
}

void HangingLamp::Show(bool on) {
  if (Light* l = light.get()) l->intensity = on ? _defaultIntensity : 0.0f;
  if (MeshRenderer* shade = lightRenderer.get())
    shade->material()->SetColor("_EmissionColor", on ? _emissionColour : Color::black);
}

// With 5 steps the lamp goes off, on, off, on, off; the closing Show(true) leaves it lit for odd
// and even counts alike.
Routine HangingLamp::FlickerRoutine(int steps, float stepTime) {
  bool on = false;
  for (int i = 0; i < steps; i++) {
    Show(on);
    on = !on;
    co_yield WaitForSeconds{stepTime};
  }
  Show(true);
}
