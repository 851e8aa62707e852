/*
 * Runs an enemy's decisions as a state machine fed by timers. RunUpdate leads to Think, which
 * collects a finished path, requests the next one, steps the current state and refreshes the
 * target; GetInput separately asks the same state which buttons to press. Update counts down the
 * pause and the panic cry. The states share the target, the path and the think counter held here,
 * and outside calls steer the enemy by changing those values or by replacing the state.
 */
#include "building/EnemyAI.h"

#include <chrono>
#include <cmath>

#include "building/EnemyAttackState.h"
#include "building/EnemyChargerAIState.h"
#include "building/EnemyFleeingAIState.h"
#include "building/EnemyIdleState.h"
#include "building/EnemySearcherAIState.h"
#include "building/EnemyWorkingState.h"
#include "character/CharacterMovement.h"
#include "character/LayerMasks.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/DelayedTalking.h"
#include "combat/Health.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "progression/DataManager.h"
#include "sound/EffectSoundBankExtenstions.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(EnemyAI, Behaviour) {}
CO_RESET_STATICS(EnemyAI) {
  // Turns off the path seeker's meter as well as this one, before both totals are zeroed.
  MeasureCost(false);
  _costSeconds = 0.0;
  PathSeeker::ResetCost();
}

namespace {
// The AI re-targets every 0.4 s of its think counter, and asks for a path every 0.5 s.
constexpr float kThinkPeriod = 0.4f;
constexpr float kPathPeriod = 0.5f;
constexpr float kFar = 100000.0f;
// Zero counts as positive, so a target at exactly the same x gives a direction of 1, never 0.
int SignOf(float v) { return v >= 0.0f ? 1 : -1; }
}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// EnemyAIState, and destroying a unique_ptr needs the complete type.
EnemyAI::EnemyAI() { _retiredStates.reserve(4); }
EnemyAI::~EnemyAI() = default;

void EnemyAI::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("nextWayPointDistance", nextWayPointDistance);
  v.Field("_enemyAttackRange", _enemyAttackRange);
  v.Field("_enemyCloseAttackRange", _enemyCloseAttackRange);
  v.Field("_enemyAttackDelay", _enemyAttackDelay);
  v.Field("_attackSightRangedY", _attackSightRangedY);
  v.Field("_canUseLadders", _canUseLadders);
  v.Field("_startOffWorkingAtComputer", _startOffWorkingAtComputer);
  v.Field("_justHoldLeft", _justHoldLeft);
  v.Field("_overrideRangedAttackStates", _overrideRangedAttackStates);
  v.Field("_overrideDefenseAttackStates", _overrideDefenseAttackStates);
  v.Field("_overrideCloseAttackStates", _overrideCloseAttackStates);
  v.Field("_getUpFromWorking", _getUpFromWorking);
  v.Field("_workSpeedM", _workSpeedM);
  v.Field("_getUpFacingCorrectDirection", _getUpFacingCorrectDirection);
  v.Field("_lockOntoEnemy", _lockOntoEnemy);
  v.Field("_minPositionX", _minPositionX);
  v.Field("_maxPositionX", _maxPositionX);
  v.Field("_hurtSound", _hurtSound);
  v.Field("_deathSound", _deathSound);
  v.Field("_deathScream", _deathScream);
  v.Field("_panicSound", _panicSound);
  v.Field("_stopFleeingSound", _stopFleeingSound);
}

// The lookup is cached once it succeeds and tried again on each call until then, so callers must
// still handle null.
CharacterMovement* EnemyAI::Movement() {
  if (!_movement) _movement = Ref<CharacterMovement>(GetComponent<CharacterMovement>());
  return _movement.get();
}

Unit* EnemyAI::OwnUnit() {
  if (!_unit) _unit = Ref<Unit>(GetComponent<Unit>());
  return _unit.get();
}

// The first-frame set-up; the driver may step a switched-off AI, so its first step does it too.
void EnemyAI::Start() {
  if (_started) return;
  _started = true;
  OwnUnit();
  LookForEnemy();
  // A random starting point spreads the target checks of enemies that start together over
  // different frames.
  _thinkCounter = Random::value() * kThinkPeriod;
  if (_startOffWorkingAtComputer) TransitionToState(std::make_unique<EnemyWorkingState>());
  else TransitionToState(std::make_unique<EnemyIdleState>());
}

// The old state exits before the new one is installed and started. It is parked rather than
// destroyed because the call often comes from inside its own Update, which still has to return
// through a live object. Since the new state is current before its Start runs, that Start may
// itself change state.
void EnemyAI::TransitionToState(std::unique_ptr<EnemyAIState> newState) {
  if (_currentState) {
    _currentState->Exit(*this);
    _retiredStates.push_back(std::move(_currentState));
  }
  _currentState = std::move(newState);
  if (_currentState) _currentState->Start(*this);
}

namespace {
// Adds the time of one step to the meter when it is on.
template <class F>
void Metered(bool on, double& total, F&& step) {
  if (!on) {
    step();
    return;
  }
  const auto begin = std::chrono::steady_clock::now();
  step();
  total += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}
}  // namespace

void EnemyAI::RunUpdate() {
  Metered(_measureCost, _costSeconds, [this] { Think(); });
}

// The order matters: a finished path arrives before the state reads it, and the idle check comes
// last so that it sees the target as refreshed in this step.
void EnemyAI::Think() {
  if (!_started) Start();
  // States replaced since the last step are freed here, before the current state runs.
  _retiredStates.clear();
  if (seeker.Process()) OnPathComplete(seeker.Result());
  if (_pathUpdates) {
    _pathUpdateTimer -= Time::deltaTime();
    if (_pathUpdateTimer <= 0.0f) {
      // Adding the period instead of resetting keeps the rhythm: a timer at -0.02 becomes 0.48, so
      // late frames do not stretch the average interval.
      _pathUpdateTimer += kPathPeriod;
      UpdatePath();
    }
  }
  if (_currentState) _currentState->Update(*this);
  _thinkCounter += Time::deltaTime();
  if (_thinkCounter >= kThinkPeriod) {
    _thinkCounter -= kThinkPeriod;
    LookForEnemy();
  }
  TransitionToIdleState();
}

void EnemyAI::Update() {
  const float dt = Time::deltaTime();
  if (_pauseTime > 0.0f) _pauseTime -= dt;
  if (_panicDelay > 0.0f) {
    _panicDelay -= dt;
    const Unit* own = OwnUnit();
    const Health* health = own ? own->GetHealth() : nullptr;
    // Life is checked when the delay runs out, so an enemy that died while waiting stays silent. A
    // non-null health also implies a non-null unit.
    if (_panicDelay <= 0.0f && health && health->IsAlive())
      EffectSoundBankExtenstions::Play(_panicSound.get(), own->Position());
  }
}

void EnemyAI::GetInput(bool& up, bool& down, bool& left, bool& right, bool& primary, bool& melee, bool& jump,
                       bool& facingUp, bool& facingDown) {
  Metered(_measureCost, _costSeconds,
          [&] { ChooseInput(up, down, left, right, primary, melee, jump, facingUp, facingDown); });
}

void EnemyAI::ChooseInput(bool& up, bool& down, bool& left, bool& right, bool& primary, bool& melee, bool& jump,
                          bool& facingUp, bool& facingDown) {
  up = down = left = right = primary = melee = jump = facingUp = facingDown = false;
  // Primary and melee stay pressed until the character is no longer busy working, then the request
  // clears itself. This comes before the pause test, so a paused worker still gets up.
  if (_tryStopWorking) {
    const CharacterMovement* m = Movement();
    if (m && m->IsBusyWorking()) primary = melee = true;
    else _tryStopWorking = false;
  }
  if (_justHoldLeft) {
    left = true;
    return;
  }
  // While paused the state is not asked for input, though Think goes on updating it.
  if (_currentState && _pauseTime <= 0.0f)
    _currentState->GetInput(*this, up, down, left, right, primary, melee, jump, facingUp, facingDown);
}

void EnemyAI::LookForEnemy() {
  // The lock only protects a target that exists; an enemy without one still picks up the hero.
  if (_targetUnit && _lockOntoEnemy) return;
  // The menu's hero is scenery waiting for the tap: the building's workers leave it alone.
  if (DataManager::SceneKind() == CurrentScence::Menu) return;
  const UnitManager* units = UnitManager::Instance();
  // With no hero registered the current target stays.
  if (Unit* hero = units ? units->GetHero() : nullptr) _targetUnit = Ref<::Unit>(hero);
}

// The counter is set back so that it needs `duration` seconds to reach the period: for 2 s it
// starts at -1.6 and climbs to 0.4. A locked enemy keeps the new target after that too.
void EnemyAI::AssignNewEnemyTarget(Unit* newTarget, float duration) {
  _targetUnit = Ref<::Unit>(newTarget);
  _thinkCounter = kThinkPeriod - duration;
}

void EnemyAI::ClearEnemyTarget() {
  // Just 0.002 s short of the period, so the next step of ordinary length looks for a target
  // again, before its idle check.
  _thinkCounter = 0.398f;
  _targetUnit = nullptr;
}

void EnemyAI::SetTargetAndThinkCounter(Unit* target, float counter) {
  _targetUnit = Ref<::Unit>(target);
  _thinkCounter = counter;
}

// Holds back the next target check for as long as the input, so the enemy does not re-target
// during the pause.
void EnemyAI::PauseInput(float duration) {
  _pauseTime = duration;
  _thinkCounter = kThinkPeriod - duration;
}

// The target must be cleared first, because the idle transition does nothing while there is one.
// The think counter keeps running, so a later check can find the hero again.
void EnemyAI::ForgetEnemy() {
  _canOnlySeeOnSameFloor = true;
  _targetUnit = nullptr;
  TransitionToIdleState();
}

// The random part keeps a crowd that is scared together from crying out in the same frame.
void EnemyAI::Panic() { _panicDelay = 0.1f + Random::value() * 0.5f; }

void EnemyAI::ChangeOverridenAttacks(const std::vector<Ref<CharacterMovementState>>& closeRange,
                                     const std::vector<Ref<CharacterMovementState>>& longRange) {
  _overrideCloseAttackStates = closeRange;
  _overrideRangedAttackStates = longRange;
  // Only the ranged rotation starts over. The close counter carries on, which is harmless for a
  // shorter list because the index is wrapped: a count of 5 over three states gives index 2.
  _attackRangedCount = 0;
}

void EnemyAI::TransitionToIdleState() {
  if (_targetUnit) return;
  // Idle and working both count as calm, so a worker without a target is not pulled from the desk.
  // With no state at all both casts give null and an idle state is created.
  if (dynamic_cast<EnemyIdleState*>(_currentState.get()) || dynamic_cast<EnemyWorkingState*>(_currentState.get()))
    return;
  TransitionToState(std::make_unique<EnemyIdleState>());
}

void EnemyAI::TransitionToAgressiveState() {
  if (_canUseLadders) TransitionToState(std::make_unique<EnemySearcherAIState>());
  else TransitionToState(std::make_unique<EnemyChargerAIState>());
}

void EnemyAI::TransitionToFleeingState() { TransitionToState(std::make_unique<EnemyFleeingAIState>()); }

void EnemyAI::TransitionToFleeingState(float time) {
  auto fleeing = std::make_unique<EnemyFleeingAIState>();
  EnemyFleeingAIState* state = fleeing.get();
  TransitionToState(std::move(fleeing));
  // Set after the transition so that it overrides whatever Start put there. The pointer stays
  // valid even if Start changed state, since replaced states live until the next Think.
  state->time = time;
}

bool EnemyAI::IsFleeing() const { return dynamic_cast<EnemyFleeingAIState*>(_currentState.get()) != nullptr; }

float EnemyAI::FleeTime() const {
  const auto* fleeing = dynamic_cast<EnemyFleeingAIState*>(_currentState.get());
  return fleeing ? fleeing->time : 0.0f;
}

bool EnemyAI::IsSearching() const { return dynamic_cast<EnemySearcherAIState*>(_currentState.get()) != nullptr; }

bool EnemyAI::IsAgressive() const {
  EnemyAIState* s = _currentState.get();
  return dynamic_cast<EnemySearcherAIState*>(s) || dynamic_cast<EnemyChargerAIState*>(s) ||
         dynamic_cast<EnemyAttackState*>(s);
}

float EnemyAI::GetTargetDistance() {
  const Unit* own = OwnUnit();
  const Unit* target = _targetUnit.get();
  // A unit of another faction gets the far distance even when it has a target, which normally
  // rules out close attacks for it.
  if (!own || own->Faction() != FactionType::Enemy || !target) return kFar;
  return (own->Position() - target->Position()).magnitude();
}

bool EnemyAI::IsTargetInAttackRange() {
  const Unit* own = OwnUnit();
  const Unit* target = _targetUnit.get();
  if (!own || !target) return false;
  const Vector3 d = target->Position() - own->Position();
  // Both limits are strict, and height is tested separately. With the defaults 1.0 and 0.66, a
  // target 0.5 across and 0.7 up is about 0.86 away, yet it is refused for its height.
  return d.magnitude() < _enemyAttackRange && std::fabs(d.y) < _attackSightRangedY;
}

CharacterMovementState* EnemyAI::NextInRotation(const std::vector<Ref<CharacterMovementState>>& states, int& counter) {
  if (states.empty()) return nullptr;
  const int n = static_cast<int>(states.size());
  // The second modulo keeps the index within 0 to n - 1 for a negative counter too: -1 over three
  // states gives 2.
  const int i = ((counter % n) + n) % n;
  counter += 1;
  return states[static_cast<size_t>(i)].get();
}

// Each call that reaches a non-empty list uses up a turn, so ask once per attack. Close range is
// decided first, and an empty close list then gives no special attack instead of falling back to a
// ranged one.
CharacterMovementState* EnemyAI::GetOverriddenAttackState() {
  const float distance = GetTargetDistance();
  if (distance <= _enemyCloseAttackRange) return NextInRotation(_overrideCloseAttackStates, _attackCloseCount);
  const Unit* own = OwnUnit();
  const Unit* target = _targetUnit.get();
  const CharacterMovement* tm = target ? target->Movement() : nullptr;
  if (!_overrideDefenseAttackStates.empty() && own && tm && tm->Torso()) {
    // With the enemy at x 3 and the target at x 5 the sign is -1, so the target has to face left.
    // The defensive list is used only if that target also moves faster than 2.5 sideways, in
    // either direction.
    const bool facesUs = tm->FacingDirection() == SignOf(own->Position().x - target->Position().x);
    if (facesUs && std::fabs(tm->Torso()->velocity().x) > 2.5f)
      return NextInRotation(_overrideDefenseAttackStates, _attackDefenseCount);
  }
  return NextInRotation(_overrideRangedAttackStates, _attackRangedCount);
}

void EnemyAI::CheckFacingDirection() {
  const Unit* own = OwnUnit();
  CharacterMovement* m = Movement();
  if (!_targetUnit || !own || !m) return;
  m->ForceFacingDirection(SignOf(_targetUnit->Position().x - own->Position().x));
}

void EnemyAI::Hurt() {
  if (const Unit* own = OwnUnit()) EffectSoundBankExtenstions::Play(_hurtSound.get(), own->Position());
}

void EnemyAI::DeathSound() {
  if (const Unit* own = OwnUnit()) EffectSoundBankExtenstions::Play(_deathSound.get(), own->Position());
}

void EnemyAI::DeathScream() {
  if (const Unit* own = OwnUnit()) EffectSoundBankExtenstions::Play(_deathScream.get(), own->Position());
}

void EnemyAI::Die() {
  DeathSound();
  // The tally needs the unit to recognise a boss; without a unit the death counts as an ordinary
  // enemy.
  const Unit* own = OwnUnit();
  if (own && own->IsBoss()) DataManager::SetBossKilled(DataManager::BossKilled() + 1);
  else DataManager::SetEnemiesKilled(DataManager::EnemiesKilled() + 1);
}

void EnemyAI::StopFleeingSound() {
  DelayedTalking* talk = gameObject()->AddComponent<DelayedTalking>();
  talk->Setup(0.25f + Random::value() * 0.1f, _stopFleeingSound.get(), nullptr);
}

void EnemyAI::StartPathUpdates() {
  _pathUpdates = true;
  _pathUpdateTimer = kPathPeriod;
  // The first request goes out immediately, and the timer covers the ones after it.
  UpdatePath();
}

// Stops new requests only. A search already under way is still collected by Think, and the last
// path stays in place.
void EnemyAI::CancelPathUpdates() { _pathUpdates = false; }

void EnemyAI::UpdatePath() {
  // One search at a time: if the last one is still running this turn is skipped and the timer
  // tries again later.
  if (!seeker.IsDone()) return;
  if (!_targetUnit) LookForEnemy();
  const Unit* own = OwnUnit();
  if (!_targetUnit || !own) return;
  seeker.StartPath(own->Position(), _targetUnit->Position());
}

void EnemyAI::OnPathComplete(const PathResult& p) {
  // A failed search keeps the last path.
  if (p.error) return;
  path.assign(p.vectorPath.begin(), p.vectorPath.end());
  // Starts at the second point when there is one. An empty path also gives 0, so check the path's
  // size before indexing with it.
  currentWayPoint = path.size() > 1 ? 1 : 0;
}

bool EnemyAI::ChaseOffEdge(Vector3& direction, float dx, float dy) {
  direction = Vector3::zero;
  CharacterMovement* m = Movement();
  const Rigidbody* torso = m ? m->Torso() : nullptr;
  // Applies only to a target below and a torso that is roughly upright; a falling or lying body
  // gets no direction.
  if (dy >= 0.0f || !torso || torso->transform()->up().y <= 0.4f) return false;
  const Vector3 centre = torso->transform()->position();
  const float facing = static_cast<float>(m->FacingDirection());
  // Ground within 2.5 below a point 5 ahead means there is no drop to use. One-way platforms are
  // not counted here, so they do not rule out the move.
  if (Physics::Raycast(centre + Vector3(facing * 5.0f, 0.0f, 0.0f), Vector3::down, 2.5f, LayerMasks::Ground))
    return false;
  direction.x = dx < -0.5f ? -1.0f : dx > 0.5f ? 1.0f : 0.0f;
  // Jumps only when nothing lies under the point 0.7 ahead; here a one-way platform does count as
  // footing. The rays follow the facing while x follows the target, so the two can differ until
  // the character has turned.
  if (!Physics::Raycast(centre + Vector3(facing * 0.7f, 0.0f, 0.0f), Vector3::down, 2.5f,
                        LayerMasks::Ground | LayerMasks::OneWayPlatform))
    direction.y = 1.0f;
  return true;
}

void EnemyAI::TurnTowardTarget(Vector3& direction, float dx) {
  const CharacterMovement* m = Movement();
  const int facing = m ? m->FacingDirection() : 1;
  // Writes x only when the character faces away from a target more than 0.5 to the side. With dx 2
  // and facing -1 it becomes 1; with facing 1 the caller's value stays.
  if (dx < -0.5f && facing > 0) direction.x = -1.0f;
  else if (dx > 0.5f && facing < 0) direction.x = 1.0f;
}
