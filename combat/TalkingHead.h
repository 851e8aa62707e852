#pragma once
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class GameObject;
class Renderer;
class SpeechBubble;
class Transform;

// A character's head that talks: while it talks the closed head gives way to two halves that open
// and close the mouth, turned to the camera, and a line shows in the speech bubble.
class TalkingHead : public Behaviour {
  CO_OBJECT(TalkingHead, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;

  // Moves the mouth for `time` seconds, without a bubble.
  void Talk(float time);
  // Shows the line in the bubble and moves the mouth for 0.5 + 0.045 s a character.
  void Talk(const std::string& text);
  float TalkTime() const { return _talkTime; }
  bool IsTalking() const { return _talkTime > 0.0f; }
  // The mouth's opening now, 0 (closed) to 40 degrees.
  float MouthAngle() const { return _angle; }
  SpeechBubble* Bubble() const { return _bubble.get(); }
  // The closed head and the two halves of the open one.
  Renderer* SphereRenderer() const { return _sphereRenderer.get(); }
  GameObject* TopHalfHolder() const { return _topHalfHolder.get(); }
  Transform* BottomHalfPivot() const { return _bottomHalfPivot.get(); }

  void Start() override;
  void Update() override;

 private:
  void ShowHalves(bool talking);
  void MoveMouth(float dt);

  Ref<SpeechBubble> _bubble;
  // The closed head, shown while silent (its object and what hangs under it).
  Ref<Renderer> _sphereRenderer;
  Ref<Transform> _topHalfPivot;
  Ref<GameObject> _topHalfHolder;
  Ref<Transform> _bottomHalfPivot;
  float _mouthAnimateSpeed = 19.0f;
  bool _isMute = false;
  float _mouthCounter = 0.0f;
  float _talkTime = 0.0f;
  float _angle = 0.0f;
  // The top pivot's turn about its vertical axis: 0 or 180 as the top half swaps sides.
  float _topYaw = 0.0f;
  Ref<CharacterMovement> _character;
};
