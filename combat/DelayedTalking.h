#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class CharacterMovementState;
class EffectSoundBank;

// A one-shot voice line after a delay: the character says `_voiceLine` and plays `playState`. So far
// the quick reaction that moves add at run time; the scripted speech comes with the talking heads.
class DelayedTalking : public Behaviour {
  CO_OBJECT(DelayedTalking, Behaviour)
 public:
  float _delay = 1.0f;
  Ref<CharacterMovementState> playState;
  Ref<EffectSoundBank> _voiceLine;
  bool _destroyAfterwards = false;
  bool _waitForEnabledAI = true;
  bool _becomeAgressive = true;
  bool _autoTalk = false;

  void Fields(FieldVisitor& v) override;
  // A quick voice reaction: speaks after `delay`, without conditions, and removes itself.
  void Setup(float delay, EffectSoundBank* sound, CharacterMovementState* movementState);
  void Update() override;
  bool HasTalked() const { return _talked; }

 private:
  void Talk();

  bool _talked = false;
};
