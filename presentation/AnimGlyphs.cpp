/*
 * Sets each letter's height from its own x and the shared clock on every update, so the letters
 * form one travelling wave.
 */
#include "presentation/AnimGlyphs.h"

#include <cmath>

#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(AnimGlyphs, Behaviour) {}

void AnimGlyphs::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("Amplitude", _amplitude);
  v.Field("Speed", _speed);
}

void AnimGlyphs::Update() {
  const float clock = Time::time();
  Transform* t = transform();
  for (int i = 0; i < t->childCount(); ++i) {
    Transform* letter = t->GetChild(i);
    Vector3 p = letter->localPosition();
    // At speed 1 the phase moves by pi a second, a full bob every 2 seconds. The old y is
    // overwritten, not offset.
    p.y = std::sin(p.x + clock * _speed * Mathf::PI) * _amplitude;
    letter->SetLocalPosition(p);
  }
}
