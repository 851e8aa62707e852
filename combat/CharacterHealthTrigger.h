#pragma once
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

class CharacterMovement;
class CharacterMovementState;
class ColorsProfile;
class EffectSoundBank;
class FloorHolder;
class Health;

// Scripted reactions of a placed character (bosses, story characters): when it is hurt for the
// n-th time, falls to a share of its health or dies, it plays a state or a line, ends the level,
// drops a present, turns hostile, changes its attacks, slows time, starts the victory, changes the
// colours or takes the camera.
class CharacterHealthTrigger : public Behaviour {
  CO_OBJECT(CharacterHealthTrigger, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;

  // Runs the reactions now (after the delay).
  void Trigger();
  int HurtCount() const { return _hurtCount; }
  void SetPlayMovementState(CharacterMovementState* state);

  void Start() override;
  void Update() override;

 private:
  Routine TriggerRoutine();
  // Keeps a state that takes full control playing through the frames right after it started.
  Routine HoldMovementState(Ref<CharacterMovementState> state);
  void React();

  bool _triggerWhenHurt = false;
  bool _triggerWhenHurtTwice = false;
  bool _triggerWhenHurtThrice = false;
  bool _triggerWhenHurtFourth = false;
  bool _triggerWhenHurtFifth = false;
  bool _triggerWhenHurtSixth = false;
  bool _triggerWhenDead = false;
  // Each fires once, when the normalised health falls to its share; they clear themselves.
  bool _triggerWhenThreeQuartersHealth = false;
  bool _triggerWhenTwoThirdsHealth = false;
  bool _triggerWhenHalfHealth = false;
  bool _triggerWhenThirdHealth = false;
  bool _triggerWhenQuarterHealth = false;
  bool _triggerWhenFifthHealth = false;
  bool _triggerWhenSixthHealth = false;

  float _delay = 0.0f;
  bool _endLevel = false;
  bool _spawnPresent = false;
  std::string _playSpeech;
  Ref<EffectSoundBank> _playSound;
  Ref<CharacterMovementState> _playMovementState;
  bool _becomeEnemy = false;
  bool _timeSlow = false;
  bool _victory = false;
  std::vector<Ref<CharacterMovementState>> _newCloseRangeMoves, _newLongRangeMoves;
  std::vector<Ref<CharacterMovementState>> _newExitStunMoves;
  Ref<ColorsProfile> _colorProfile;
  bool _cameraFollow = false;
  bool _cameraFollowRelease = false;

  Ref<Health> _health;
  Ref<CharacterMovement> _character;
  float _currentHealth = 0.0f;
  bool _isAlive = true;
  int _hurtCount = 0;
  Ref<FloorHolder> _floor;
};
