#pragma once
#include <limits>
#include <memory>
#include <vector>

#include "building/PathSeeker.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class CharacterMovementState;
class EffectSoundBank;
class EnemyAIState;
class Unit;

// The brain of a non-hero fighter: one current state decides each frame which buttons the
// character presses (EnemyInput copies them), which special attack it plays, and a few sounds.
// The driver calls RunUpdate for the living, unstunned character; the target is normally the
// first hero, and the hero's moves re-target, pause, scare or turn it through the calls below.
class EnemyAI : public Behaviour {
  CO_OBJECT(EnemyAI, Behaviour)
 public:
  EnemyAI();
  ~EnemyAI() override;
  void Fields(FieldVisitor& v) override;

  // Writes the nine flags in place: all clear, then whatever the running state decides.
  virtual void GetInput(bool& up, bool& down, bool& left, bool& right, bool& primary, bool& melee, bool& jump,
                        bool& facingUp, bool& facingDown);
  // The brain's frame step, run by the driver whether or not this component is on.
  void RunUpdate();
  // The benchmark's meter: while on, the time spent in the brains' steps and input (path searches
  // included) adds up.
  static void MeasureCost(bool on) {
    _measureCost = on;
    PathSeeker::MeasureCost(on);
  }
  static void ResetStatics();
  static bool MeasuringCost() { return _measureCost; }
  static double CostSeconds() { return _costSeconds; }
  static void ResetCost() { _costSeconds = 0.0; }
  // The special attack for a new primary press, or none for the character's own attack.
  CharacterMovementState* GetOverriddenAttackState();
  // After a stun: face the target.
  void CheckFacingDirection();
  void Hurt();
  void Die();
  void DeathSound();
  void DeathScream();
  void StopFleeingSound();

  // Targets and timers, for the hero's moves and scripted reactions.
  Unit* TargetUnit() const { return _targetUnit.get(); }
  Unit* OwnUnit();
  CharacterMovement* Movement();
  void LookForEnemy();
  // The target for `duration` seconds, then the AI looks again.
  void AssignNewEnemyTarget(Unit* newTarget, float duration);
  void ClearEnemyTarget();
  void SetTargetAndThinkCounter(Unit* target, float counter);
  void PauseInput(float duration);
  void ForgetEnemy();
  void TryStopWorking() { _tryStopWorking = true; }
  void Panic();
  void ChangeOverridenAttacks(const std::vector<Ref<CharacterMovementState>>& closeRange,
                              const std::vector<Ref<CharacterMovementState>>& longRange);

  // State changes.
  void TransitionToState(std::unique_ptr<EnemyAIState> newState);
  void TransitionToIdleState();
  void TransitionToAgressiveState();
  void TransitionToFleeingState();
  void TransitionToFleeingState(float time);
  EnemyAIState* CurrentState() const { return _currentState.get(); }

  // Distances: 100000 for a non-enemy or an AI with no target.
  float GetTargetDistance();
  bool IsTargetInAttackRange();

  // Paths: a repeating request every 0.5 s while searching, answered in a later frame.
  void StartPathUpdates();
  void CancelPathUpdates();
  void UpdatePath();
  void OnPathComplete(const PathResult& p);
  const std::vector<Vector3>& Path() const { return path; }
  PathSeeker& Seeker() { return seeker; }

  // Shared by the charger and the fleeing state for a target on another level: toward an edge to drop
  // from (and a jump off it); true when that decided the direction.
  bool ChaseOffEdge(Vector3& direction, float dx, float dy);
  // Turns toward the target only, leaving x at 0 otherwise.
  void TurnTowardTarget(Vector3& direction, float dx);

  // Read by the crowd moves, the dancers and the tests.
  float ThinkCounter() const { return _thinkCounter; }
  float PauseTime() const { return _pauseTime; }
  float PanicDelay() const { return _panicDelay; }
  bool IsTryingToStopWorking() const { return _tryStopWorking; }
  bool IsFleeing() const;
  // Seconds of fleeing left; infinite for a flight without a limit, 0 when not fleeing.
  float FleeTime() const;
  bool IsAgressive() const;
  bool IsSearching() const;
  int RangedAttackCounter() const { return _attackRangedCount; }
  bool CanClimbLadders() const { return _canUseLadders; }
  void SetAblilityToClimblLadders(bool ability) { _canUseLadders = ability; }
  bool WillGetUpFromWorking() const { return _getUpFromWorking; }
  float WorkSpeedM() const { return _workSpeedM; }
  float MinXPosition() const { return _minPositionX; }
  float MaxXPosition() const { return _maxPositionX; }
  float AttackRange() const { return _enemyAttackRange; }
  float AttackDelay() const { return _enemyAttackDelay; }
  bool CanOnlySeeOnSameFloor() const { return _canOnlySeeOnSameFloor; }

  float nextWayPointDistance = 1.0f;
  int currentWayPoint = 0;

 protected:
  void Start() override;

 public:
  // The pause and panic timers.
  void Update() override;

 private:
  static inline bool _measureCost = false;
  static inline double _costSeconds = 0.0;
  void Think();
  void ChooseInput(bool& up, bool& down, bool& left, bool& right, bool& primary, bool& melee, bool& jump,
                   bool& facingUp, bool& facingDown);
  CharacterMovementState* NextInRotation(const std::vector<Ref<CharacterMovementState>>& states, int& counter);

  Ref<Unit> _targetUnit;
  Ref<Unit> _unit;
  std::unique_ptr<EnemyAIState> _currentState;
  // States replaced during a step: the replaced one may still be finishing its own step.
  std::vector<std::unique_ptr<EnemyAIState>> _retiredStates;
  std::vector<Vector3> path;
  PathSeeker seeker;
  float _enemyAttackRange = 1.0f;
  float _enemyCloseAttackRange = 2.0f;
  float _enemyAttackDelay = 1.0f;
  int _attackCloseCount = 0;
  int _attackRangedCount = 0;
  int _attackDefenseCount = 0;
  float _attackSightRangedY = 0.66f;
  float _thinkCounter = 0.0f;
  float _pauseTime = 0.0f;
  bool _canUseLadders = true;
  bool _startOffWorkingAtComputer = false;
  bool _justHoldLeft = false;
  std::vector<Ref<CharacterMovementState>> _overrideRangedAttackStates;
  std::vector<Ref<CharacterMovementState>> _overrideDefenseAttackStates;
  std::vector<Ref<CharacterMovementState>> _overrideCloseAttackStates;
  bool _canOnlySeeOnSameFloor = false;
  bool _getUpFromWorking = true;
  float _workSpeedM = 1.0f;
  bool _getUpFacingCorrectDirection = true;
  bool _lockOntoEnemy = false;
  float _minPositionX = -10000.0f;
  float _maxPositionX = 10000.0f;
  Ref<EffectSoundBank> _hurtSound;
  Ref<EffectSoundBank> _deathSound;
  Ref<EffectSoundBank> _deathScream;
  float _panicDelay = 0.0f;
  Ref<EffectSoundBank> _panicSound;
  Ref<EffectSoundBank> _stopFleeingSound;
  bool _tryStopWorking = false;

  bool _started = false;
  bool _pathUpdates = false;
  float _pathUpdateTimer = 0.0f;
  Ref<CharacterMovement> _movement;
};
