#pragma once
#include <limits>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class CharacterMovementState;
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

  // Scripted reactions: turning on the hero and new attacks. The AI's attack states come with the
  // enemy waves; until then the aggressive switch and the attack lists are kept for them.
  std::vector<Ref<CharacterMovementState>> closeRangeAttacks, longRangeAttacks;
  // Targets the hero unless locked onto a target it has.
  void LookForEnemy();
  void TransitionToAgressiveState();
  bool IsAgressive() const { return _agressive; }
  // The path-following searcher (ladders allowed) or the straight charger.
  bool IsSearching() const { return _agressive && _canUseLadders; }
  void ChangeOverridenAttacks(const std::vector<Ref<CharacterMovementState>>& closeRange,
                              const std::vector<Ref<CharacterMovementState>>& longRange);
  int RangedAttackCounter() const { return _rangedAttackCounter; }
  // Boss and dancer moves: how far the target is; 100000 for a non-enemy or an AI with no target.
  float GetTargetDistance();
  // Ladders: whether the approach may climb them (glue takes it away for a while).
  bool CanClimbLadders() const { return _canUseLadders; }
  void SetAblilityToClimblLadders(bool ability) { _canUseLadders = ability; }
  void Fields(FieldVisitor& v) override;

 private:
  Ref<Unit> _targetUnit;
  bool _lockedOnTarget = false;
  bool _canUseLadders = true;
  bool _agressive = false;
  int _rangedAttackCounter = 0;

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
