/*
 * Declares a lamp whose collision handler and coroutine share one routine handle and the lit
 * intensity and colour that a blink returns to.
 */
#pragma once
#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

class Light;
class MeshRenderer;

// A hanging lamp that blinks a few times whenever anything touches it.
class HangingLamp : public Behaviour {
  CO_OBJECT(HangingLamp, Behaviour)
 public:
  Ref<Light> light;
  Ref<MeshRenderer> lightRenderer;

  void Fields(FieldVisitor& v) override;
  bool IsFlickering() const { return _flickerRoutine.IsRunning(); }

  void Awake() override;
  void OnCollisionEnter(const Collision& collision) override;

 private:
  Routine FlickerRoutine(int steps, float stepTime);
  void Show(bool on);

  float _defaultIntensity = 1.0f;
  Color _emissionColour = Color::black;
  // Kept so that a new collision can stop the blink in progress and IsFlickering can report it.
  RoutineHandle _flickerRoutine;
};
