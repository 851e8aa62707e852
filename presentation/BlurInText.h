#pragma once
#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

class Text;

// A text that sharpens and brightens into view over `_duration` of game time.
class BlurInText : public Behaviour {
  CO_OBJECT(BlurInText, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

 private:
  float _duration = 0.8f;
  Ref<Text> _text;
  Color _textColor = Color::white;
  float _counter = 0.0f;
};
