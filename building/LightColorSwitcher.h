/*
 * Holds the colour list, countdown and index with which Start and Update cycle a light and a bulb.
 */
#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

class Light;
class MeshRenderer;

// A party light that steps through its colours.
class LightColorSwitcher : public Behaviour {
  CO_OBJECT(LightColorSwitcher, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  int ColorIndex() const { return _colorIndex; }

  void Start() override;
  void Update() override;

 private:
  friend class PropsTestAccess;
  Ref<Light> _light;
  std::vector<Color> _colours;
  float _switchDelay = 0.5f;
  float _switchDelayLeft = 0.0f;
  int _colorIndex = 0;
  // Added to the index once, in Start, so that lights with equal lists can show different colours
  // at the same time.
  int _colourOffset = 0;
  Ref<MeshRenderer> _bulb;
};
