#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class CharacterMovementState;
class OfficeChair;

// A character that begins the scene seated: on its chair, or on the first free chair found just ahead
// of it.
class StartSeated : public Behaviour {
  CO_OBJECT(StartSeated, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Update() override;

 private:
  Ref<OfficeChair> _chair;
  Ref<CharacterMovementState> _seatedState;
  bool _hasSeated = false;
};
