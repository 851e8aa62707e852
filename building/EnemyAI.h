#pragma once
#include <limits>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class Unit;

// The enemy AI of a non-hero character. Its states, targeting and timers come with the building's
// enemy waves; so far it is the seat that EnemyInput reads once per frame.
class EnemyAI : public Behaviour {
  CO_OBJECT(EnemyAI, Behaviour)
 public:
  // Writes the nine flags in place: all clear, then whatever the running AI state decides.
  virtual void GetInput(bool& up, bool& down, bool& left, bool& right, bool& primary, bool& melee, bool& jump,
                        bool& facingUp, bool& facingDown);

  // Asks the AI to panic after a short random delay; the AI's panic state counts it down.
  void Panic();
  float PanicDelay() const { return _panicDelay; }

  // Crowd moves: the target, pause, desk and fleeing controls the hero's office-politics moves use.
  Ref<Unit> _targetUnit;
  Unit* TargetUnit() const { return _targetUnit.get(); }
  float ThinkCounter() const { return _thinkCounter; }
  float PauseTime() const { return _pauseTime; }
  bool IsTryingToStopWorking() const { return _tryStopWorking; }
  bool IsFleeing() const { return _fleeing; }
  // Seconds of fleeing left; infinite for a flight without a limit.
  float FleeTime() const { return _fleeTime; }
  // The target for `duration` seconds, then the AI looks again.
  void AssignNewEnemyTarget(Unit* newTarget, float duration);
  void ClearEnemyTarget();
  void PauseInput(float duration);
  void TryStopWorking() { _tryStopWorking = true; }
  void TransitionToFleeingState();
  void TransitionToFleeingState(float time);
  void Update() override;

  // Ladders: whether the approach may climb them (glue takes it away for a while).
  bool _canUseLadders = true;
  bool CanClimbLadders() const { return _canUseLadders; }
  void SetAblilityToClimblLadders(bool ability) { _canUseLadders = ability; }
  void Fields(FieldVisitor& v) override;

 private:
  float _panicDelay = 0.0f;
  void UpdateFleeing(float dt);
  // The own character and unit, taken when first needed.
  CharacterMovement* Movement();
  Unit* OwnUnit();

  float _thinkCounter = 0.0f;
  float _pauseTime = 0.0f;
  bool _tryStopWorking = false;
  bool _fleeing = false;
  float _fleeTime = std::numeric_limits<float>::infinity();
  // -1, 0 or +1: the way the flight runs along x.
  float _fleeDirectionX = 0.0f;
  Ref<CharacterMovement> _movement;
  Ref<Unit> _unit;
};
