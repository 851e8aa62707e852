#pragma once
#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

class TextMesh;

// A floating number over a hit character: rises, then goes when its life runs out.
class DamageNumber : public Behaviour {
  CO_OBJECT(DamageNumber, Behaviour)
 public:
  Ref<TextMesh> text;

  void Fields(FieldVisitor& v) override;
  // A number of 1 or more shows as is and lives longer; 0 or less shows as "+" and its size.
  void Setup(int number, Color color);
  float Life() const { return _life; }

  void Update() override;

 private:
  float _life = 1.0f;
};
