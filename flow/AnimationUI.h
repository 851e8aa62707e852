#pragma once
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Ease.h"

enum class TypeAnimUI { None = 0, Type1 = 1, Type2 = 2 };

// A panel's entrance: each time it is shown it slides from `posFirst` to `posEnd` on real time, while
// the loader's overlay swallows the pointer so nothing is pressed mid-slide.
class AnimationUI : public Behaviour {
  CO_OBJECT(AnimationUI, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;

 protected:
  void OnEnable() override;

 private:
  TypeAnimUI type = TypeAnimUI::None;
  Vector2 posFirst, posEnd;
  float timeMove = 0.3f;
  Ease easeMove = Ease::OutQuad;
};
