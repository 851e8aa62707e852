/*
 * Polls a position on a timer and destroys the object once x or z drops below its edge.
 */
#include "character/DestroyAtEdgeOfScreen.h"

#include "character/CharacterMovement.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(DestroyAtEdgeOfScreen, Behaviour) {}

void DestroyAtEdgeOfScreen::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_xEdge", _xEdge);
  v.Field("_zEdge", _zEdge);
}

void DestroyAtEdgeOfScreen::Start() {
  _checkCounter = Random::Range(0.0f, 0.15f);
  _character = GetComponent<CharacterMovement>();
}

void DestroyAtEdgeOfScreen::Update() {
  _checkCounter += Time::deltaTime();
  if (_checkCounter < 0.1f) return;
  // Stepping back from 0.1 to -0.05 puts the next test 0.15 s later, and subtracting instead of
  // zeroing carries the overshoot along.
  _checkCounter -= 0.15f;
  const CharacterMovement* c = _character.get();
  const Vector3 p = c ? c->Position() : transform()->position();
  if ((p.x < _xEdge || p.z < _zEdge) && !gameObject()->IsDestroyRequested()) Destroy(gameObject());
}
