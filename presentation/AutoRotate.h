#pragma once
#include "engine/base/FieldVisitor.h"
#include "engine/scene/Behaviour.h"

enum class RotationAxis { None = 0, X = 1, Y = 2, Z = 4, All = 7 };
CO_ENUM_NAMES(RotationAxis, {RotationAxis::None, "None"}, {RotationAxis::X, "X"}, {RotationAxis::Y, "Y"},
              {RotationAxis::Z, "Z"}, {RotationAxis::All, "All"});

// Turns its object about one of its own axes at a steady speed in game time (degrees a second).
class AutoRotate : public Behaviour {
  CO_OBJECT(AutoRotate, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Update() override;

 private:
  float _rotationSpeed = 0.0f;
  RotationAxis _axis = RotationAxis::X;
  bool _clockWise = false;
};
