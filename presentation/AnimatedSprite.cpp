/*
 * Awake caches the renderer and picks the starting frame; Update then banks elapsed time and
 * spends it one frame at a time until the sprites run out.
 */
#include "presentation/AnimatedSprite.h"

#include <algorithm>

#include "engine/base/FieldVisitor.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

CO_REGISTER(AnimatedSprite, Behaviour) {}

void AnimatedSprite::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_sprites", _sprites);
  v.Field("_frameRate", _frameRate);
}

void AnimatedSprite::Awake() {
  _spriteRenderer = Ref<SpriteRenderer>(GetComponent<SpriteRenderer>());
  _frame = 0;
  if (Time::deltaTime() >= _frameRate * 0.5f && !_sprites.empty())
    _frame = Random::Range(0, std::min(3, static_cast<int>(_sprites.size())));
  Show();
}

void AnimatedSprite::Show() {
  // The index check also covers an empty list, where frame 0 does not exist.
  if (SpriteRenderer* r = _spriteRenderer.get(); r && _frame < static_cast<int>(_sprites.size()))
    r->SetSprite(_sprites[static_cast<size_t>(_frame)]);
}

void AnimatedSprite::Update() {
  _counter += Time::deltaTime();
  // The remainder carries over, which keeps the pace steady: at 0.016667, a step of 0.04 advances
  // two frames and leaves about 0.0067.
  while (_counter > _frameRate) {
    _frame += 1;
    _counter -= _frameRate;
    if (_frame >= static_cast<int>(_sprites.size())) {
      Object::Destroy(gameObject());
      return;
    }
    Show();
  }
}
