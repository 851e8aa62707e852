/*
 * Counts a delay down by frame time and, once it drops below zero, steps to the next colour and
 * puts it on the light and the bulb's material.
 */
#include "building/LightColorSwitcher.h"

#include "engine/base/FieldVisitor.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

CO_REGISTER(LightColorSwitcher, Behaviour) {}

void LightColorSwitcher::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_colours", _colours);
  v.Field("_switchDelay", _switchDelay);
  v.Field("_colourOffset", _colourOffset);
  v.Field("_bulb", _bulb);
}

void LightColorSwitcher::Start() {
  _light = Ref<Light>(GetComponent<Light>());
  _colorIndex += _colourOffset;
}

void LightColorSwitcher::Update() {
  _switchDelayLeft -= Time::deltaTime();
  // The countdown starts at zero, so the first frame with elapsed time already switches: with
  // offset 0 and three colours, index 1 shows first.
  if (_switchDelayLeft >= 0.0f || _colours.empty()) return;
  _switchDelayLeft = _switchDelay;
  _colorIndex++;
  // Wraps after the last colour and also brings an offset outside the list back to 0.
  if (_colorIndex >= static_cast<int>(_colours.size()) || _colorIndex < 0) _colorIndex = 0;
  const Color c = _colours[static_cast<size_t>(_colorIndex)];
  if (Light* light = _light.get()) light->color = c;
  if (MeshRenderer* bulb = _bulb.get()) {
    bulb->material()->SetColor(c);
    bulb->material()->SetColor("_EmissionColor", c * 1.5f);
  }
}
