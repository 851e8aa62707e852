/*
 * Draws one expanding, fading ring and removes it when it has faded. Setup places the mask and
 * ring and takes the starting colour from the sprite; Update then advances size and alpha by frame
 * time until the alpha runs out and the object is destroyed. A SetRing call must come before
 * Setup, which acts only on the references it finds.
 */
#include "combat/MindAttackRing.h"

#include "building/Floors.h"
#include "engine/base/FieldVisitor.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(MindAttackRing, Behaviour) {}

void MindAttackRing::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_maskTransform", _maskTransform);
  v.Field("_ringTransform", _ringTransform);
  v.Field("_ring", _ring);
  v.Field("_ringSize", _ringSize);
  v.Field("_growthSpeed", _growthSpeed);
  v.Field("_fadeSpeed", _fadeSpeed);
}

void MindAttackRing::SetRing(Transform* ringTransform, SpriteRenderer* ring) {
  _ringTransform = Ref<Transform>(ringTransform);
  _ring = Ref<SpriteRenderer>(ring);
}

void MindAttackRing::Setup(Vector3 position, int floor) {
  // The mask sits 1.5 above the floor's base, so the ring shows on that floor only.
  if (Transform* mask = _maskTransform.get()) mask->SetPosition(Vector3(0, Floors::BaseHeight(floor) + 1.5f, 0));
  if (Transform* ring = _ringTransform.get()) {
    ring->SetPosition(position);
    ring->SetLocalScale(Vector3::one * (_ringSize / kSpriteSize));
  }
  if (SpriteRenderer* r = _ring.get()) {
    r->SetSize(Vector2(kSpriteSize, kSpriteSize));
    color = r->color();
  }
}

void MindAttackRing::Update() {
  const float dt = Time::deltaTime();
  // The rate is _growthSpeed * (1 + 0.6 * size): with the defaults 5.2 units per second at size
  // 0.5 and about 28.6 at 10.24.
  _ringSize = _ringSize + dt * _growthSpeed + _ringSize * dt * _growthSpeed * 0.6f;
  Transform* ring = _ringTransform.get();
  SpriteRenderer* r = _ring.get();
  if (_ringSize < kSpriteSize) {
    if (ring) ring->SetLocalScale(Vector3::one * (_ringSize / kSpriteSize));
  } else {
    if (ring) ring->SetLocalScale(Vector3::one);
    if (r) r->SetSize(Vector2(_ringSize, kSpriteSize));
  }
  color.a -= _fadeSpeed * dt;
  // Returning here keeps a negative alpha from reaching the sprite.
  if (color.a <= 0.0f) {
    Object::Destroy(gameObject());
    return;
  }
  if (r) r->SetColor(color);
}
