#pragma once
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class Transform;

// A character's head that moves its mouth while it talks. A line is written to the log; the
// speech bubble comes with the scripted reactions.
class TalkingHead : public Behaviour {
  CO_OBJECT(TalkingHead, Behaviour)
 public:
  float _mouthAnimateSpeed = 19.0f;
  bool _isMute = false;
  // The mouth on the face: hidden while closed, opened by its height while talking.
  Ref<Transform> _bottomHalfPivot;

  void Fields(FieldVisitor& v) override;

  // Moves the mouth for `time` seconds.
  void Talk(float time);
  // Says the line: the mouth moves for 0.5 + 0.045 s per character.
  void Talk(const std::string& text);
  float TalkTime() const { return _talkTime; }
  bool IsTalking() const { return _talkTime > 0.0f; }
  // The mouth's opening now, 0 (closed) to 40.
  float MouthAngle() const { return _angle; }

  void Start() override;
  void Update() override;

 private:
  void ShowMouth(bool open);

  float _mouthCounter = 0.0f;
  float _talkTime = 0.0f;
  float _angle = 0.0f;
  float _closedHeight = 0.0f;
  Ref<CharacterMovement> _character;
};
