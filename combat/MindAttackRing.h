#pragma once
#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class SpriteRenderer;
class Transform;

// The ring of a floor-wide mind attack: grows ever faster, then widens sideways only, and fades.
class MindAttackRing : public Behaviour {
  CO_OBJECT(MindAttackRing, Behaviour)
 public:
  static constexpr float kSpriteSize = 10.24f;
  Color color = Color::white;

  void Fields(FieldVisitor& v) override;
  void Setup(Vector3 position, int floor);
  void SetRing(Transform* ringTransform, SpriteRenderer* ring);
  float RingSize() const { return _ringSize; }
  void Update() override;

 private:
  Ref<Transform> _maskTransform;
  Ref<Transform> _ringTransform;
  Ref<SpriteRenderer> _ring;
  float _ringSize = 0.5f;
  float _growthSpeed = 4.0f;
  float _fadeSpeed = 1.0f;
};
