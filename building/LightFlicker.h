#pragma once
#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

class EffectSoundBank;
class Light;
class MeshRenderer;

// A ceiling light that flickers with a short-circuit crackle when knocked; a knock soon after the
// last flicker gives only a weak one.
class LightFlicker : public Behaviour {
  CO_OBJECT(LightFlicker, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;

  // Restarts the flicker; intensity in 0.1..1.
  void Flicker(float intensity);
  bool IsFlickering() const { return _flickerRoutine.IsRunning(); }
  float LastFlicker() const { return _lastFlicker; }

  void Start() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  friend class PropsTestAccess;
  Routine FlickerRoutine(float intensity);
  void Show(bool on, float intensity);

  Ref<Light> _light;
  Ref<MeshRenderer> _lightCone;
  Ref<MeshRenderer> _bulb;
  float _flickerRate = 1.0f;
  float _startIntensity = 1.0f;
  Color _bulbEmissionColour = Color::black;
  float _minFlicker = 0.6f;
  float _lastFlicker = -1000.0f;
  Ref<EffectSoundBank> _shortCircuitBank;
  RoutineHandle _flickerRoutine;
};
