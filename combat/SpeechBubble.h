#pragma once
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class TextMesh;
class Transform;

// A speech bubble: a line of distance-field text between two end caps that move out to the text's
// width, with a body stretched between the caps. Hidden until it talks.
class SpeechBubble : public Behaviour {
  CO_OBJECT(SpeechBubble, Behaviour)
 public:
  // Seconds left to show.
  float time = 2.0f;
  // Where the bubble appears; it rides with the bubble's parent.
  Ref<Transform> followObject;
  Ref<TextMesh> text;

  void Fields(FieldVisitor& v) override;

  // Shows `words` for 1 + 0.1 s a character.
  void Talk(const std::string& words);
  // Characters as the game counts them: UTF-16 units.
  static int Length(const std::string& words);
  Transform* LeftBubbleSide() const { return _leftBubbleSide.get(); }
  Transform* RightBubbleSide() const { return _rightBubbleSide.get(); }

  void Awake() override;
  void Update() override;

 private:
  void PlaceCaps(float left, float right);
  float TextWidth() const;

  Ref<Transform> _leftBubbleSide, _rightBubbleSide;
  // Optional: the body between the caps, stretched along x to span them.
  Ref<Transform> _bubbleMiddle;
  bool _oneFrameLater = false;
};
