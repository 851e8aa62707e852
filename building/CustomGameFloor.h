#pragma once
#include "engine/scene/Behaviour.h"

// The custom-game part of a custom floor template, beside its FloorHolder. The waves and spawners
// come with the custom-game run; the generator already reads whether the floor hides its ladders.
class CustomGameFloor : public Behaviour {
  CO_OBJECT(CustomGameFloor, Behaviour)
 public:
  bool HideLadders() const { return _hideLadders; }

  void Fields(FieldVisitor& v) override;

 private:
  bool _hideLadders = false;
};
