#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;

// Removes a character that has left the play area past `_xEdge` (along the floor) or `_zEdge`
// (towards the camera); tested every 0.15 s at a random phase.
class DestroyAtEdgeOfScreen : public Behaviour {
  CO_OBJECT(DestroyAtEdgeOfScreen, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void SetXEdge(float x) { _xEdge = x; }
  void Start() override;
  void Update() override;

 private:
  float _xEdge = -6.0f;
  float _zEdge = -6.0f;
  float _checkCounter = 0.0f;
  Ref<CharacterMovement> _character;
};
