#include "building/EnemyAI.h"

#include <cmath>

#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

CO_REGISTER(EnemyAI, Behaviour) {}

void EnemyAI::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_canUseLadders", _canUseLadders);
}

namespace {
// The AI re-targets every 0.4 s of its think counter.
constexpr float kThinkPeriod = 0.4f;
}  // namespace

void EnemyAI::GetInput(bool& up, bool& down, bool& left, bool& right, bool& primary, bool& melee, bool& jump,
                       bool& facingUp, bool& facingDown) {
  up = down = left = right = primary = melee = jump = facingUp = facingDown = false;
  CharacterMovement* m = Movement();
  if (_tryStopWorking) {
    if (m && m->IsBusyWorking()) primary = melee = true;
    else _tryStopWorking = false;
  }
  if (_pauseTime > 0.0f || !_fleeing || !_targetUnit) return;
  left = _fleeDirectionX < -0.1f;
  right = _fleeDirectionX > 0.1f;
}

CharacterMovement* EnemyAI::Movement() {
  if (!_movement) _movement = Ref<CharacterMovement>(GetComponent<CharacterMovement>());
  return _movement.get();
}

Unit* EnemyAI::OwnUnit() {
  if (!_unit) _unit = Ref<Unit>(GetComponent<Unit>());
  return _unit.get();
}

void EnemyAI::AssignNewEnemyTarget(Unit* newTarget, float duration) {
  _targetUnit = Ref<Unit>(newTarget);
  _thinkCounter = kThinkPeriod - duration;
}

void EnemyAI::ClearEnemyTarget() {
  _thinkCounter = 0.398f;
  _targetUnit = nullptr;
}

void EnemyAI::PauseInput(float duration) {
  _pauseTime = duration;
  _thinkCounter = kThinkPeriod - duration;
}

void EnemyAI::TransitionToFleeingState() { TransitionToFleeingState(std::numeric_limits<float>::infinity()); }

void EnemyAI::TransitionToFleeingState(float time) {
  _fleeing = true;
  _fleeTime = time;
  _fleeDirectionX = 0.0f;
}

float EnemyAI::GetTargetDistance() {
  constexpr float kFar = 100000.0f;
  const Unit* own = OwnUnit();
  const Unit* target = _targetUnit.get();
  if (!own || own->Faction() != FactionType::Enemy || !target) return kFar;
  return (own->Position() - target->Position()).magnitude();
}

void EnemyAI::Update() {
  const float dt = Time::deltaTime();
  if (_pauseTime > 0.0f) _pauseTime -= dt;
  if (_fleeing) UpdateFleeing(dt);
}

// Runs away from the target along x; when the time runs out the enemy stands, with the hero as
// its target, and leaves it to the AI's other states.
void EnemyAI::UpdateFleeing(float dt) {
  _fleeTime -= dt;
  if (_fleeTime <= 0.0f) {
    _fleeing = false;
    _thinkCounter = 0.398f;
    _targetUnit = nullptr;
  }
  if (!_targetUnit) {
    const UnitManager* units = UnitManager::Instance();
    _targetUnit = Ref<Unit>(units ? units->GetHero() : nullptr);
    _thinkCounter = -19.6f;
    return;
  }
  const Unit* own = OwnUnit();
  if (!own) return;
  const float dx = _targetUnit->Position().x - own->Position().x;
  const float dy = _targetUnit->Position().y - own->Position().y;
  if (std::abs(dy) >= 3.0f) {
    _fleeDirectionX = 0.0f;
    return;
  }
  _fleeDirectionX = dx < -0.2f ? 1.0f : dx > 0.2f ? -1.0f : 0.0f;
}

void EnemyAI::LookForEnemy() {
  if (_lockedOnTarget && _targetUnit) return;
  const UnitManager* units = UnitManager::Instance();
  _targetUnit = Ref<Unit>(units ? units->GetHero() : nullptr);
}

void EnemyAI::TransitionToAgressiveState() {
  _fleeing = false;
  _agressive = true;
}

void EnemyAI::ChangeOverridenAttacks(const std::vector<Ref<CharacterMovementState>>& closeRange,
                                     const std::vector<Ref<CharacterMovementState>>& longRange) {
  closeRangeAttacks = closeRange;
  longRangeAttacks = longRange;
  _rangedAttackCounter = -1;
}

void EnemyAI::Panic() { _panicDelay = 0.1f + Random::value() * 0.5f; }
