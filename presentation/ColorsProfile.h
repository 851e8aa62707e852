#pragma once
#include "engine/assets/ScriptableObject.h"
#include "engine/math/Color.h"

// One look of the world: the sky, light and fog colours a level blends to.
class ColorsProfile : public ScriptableObject {
  CO_OBJECT(ColorsProfile, ScriptableObject)
 public:
  Color skyColor = Color::white;
  Color lightColor = Color::white;
  Color fogColor = Color::white;

  void Fields(FieldVisitor& v) override;
};
