#pragma once
#include <string>

#include "character/FactionType.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class CharacterMovementState;
class EffectSoundBank;
class TalkingHead;

// A one-shot line or voice after a delay. Placed on a character in a scene it waits until the hero
// is on its floor; added by a move or the enemy AI (`Setup`) it is a quick voice reaction.
class DelayedTalking : public Behaviour {
  CO_OBJECT(DelayedTalking, Behaviour)
 public:
  std::string message;
  Ref<CharacterMovementState> playState;
  // 0: face the middle of the building; otherwise -1 or 1.
  int forceFacingDirection = 0;
  Ref<TalkingHead> talkingHead;

  void Fields(FieldVisitor& v) override;
  // A quick voice reaction: speaks after `delay`, without conditions, and removes itself.
  void Setup(float delay, EffectSoundBank* sound, CharacterMovementState* movementState);
  float Delay() const { return _delay; }

  void Start() override;
  void Update() override;

 private:
  bool CanCountDown() const;
  void Voice();
  void AfterTalking();

  Ref<CharacterMovement> _character;
  float _delay = 1.0f;
  Ref<EffectSoundBank> _voiceLine;
  bool _waitForEnabledAI = true;
  bool _waitForNotWorkingPlayer = false;
  // None: any faction may say it.
  FactionType _onlyIfFaction = FactionType::None;
  bool _destroyAfterwards = false;
  bool _becomeAgressive = true;
  // Voice and mouth only, with no conditions.
  bool _autoTalk = false;
  // The line also comes while the character works at a desk or the hero's driver is off.
  bool _autoTalkNew = false;
};
