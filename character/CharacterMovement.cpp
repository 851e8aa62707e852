/*
 * Drives a character: every frame it tracks the floor, counts stuns down and turns input into
 * jumps, attacks and other actions, and every physics step it advances and runs the current
 * movement state. Awake collects the body parts and companion components that the rest relies on,
 * and Start finishes the set-up. Update and FixedUpdate share `_currentMovementState`, which
 * Update reads afresh after calls that may have replaced it. Dead or stunned characters leave
 * Update before the jump, attack and AI steps.
 */
#include "character/CharacterMovement.h"

#include "building/EnemyAI.h"
#include "building/GuaranteeClimbingLadder.h"
#include "character/AssignCharacterLayers.h"
#include "character/BodyPartSound.h"
#include "character/CharacterColors.h"
#include "character/CharacterInput.h"
#include "character/CharacterPhysics.h"
#include "character/CharacterWeaponVisibility.h"
#include "character/FaceTarget.h"
#include "character/HandGrabber.h"
#include "character/HoldUpright.h"
#include "character/ImpactFloorSounds.h"
#include "character/LockTorsoHeight.h"
#include "character/MaintainHeight.h"
#include "character/PlayerInput.h"
#include "character/ResizePhysicsCharacter.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/CollisionDamager.h"
#include "combat/Health.h"
#include "combat/SendAnimationMessages.h"
#include "combat/TalkingHead.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "flow/PauseMenuContoller.h"
#include "mathlib/MathUtils.h"
#include "presentation/TimeManager.h"
#include "progression/PassiveManager.h"
#include "states/CharacterMovementState.h"
#include "states/RollingBall.h"

// After the input (which reads first) and before the body, which rewrites its drives from the
// multipliers the states set.
CO_REGISTER(CharacterMovement, Behaviour) { t.SetExecutionOrder(-50); }

void CharacterMovement::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_movementSpeed", _movementSpeed, NumberRange::AtLeast(0));
  v.Field("_movementInjuredSpeed", _movementInjuredSpeed, NumberRange::AtLeast(0));
  v.Field("_jumpSpeed", _jumpSpeed, NumberRange::AtLeast(0));
  v.Field("_extraHeight", _extraHeight);
  v.Field("_groinSize", _groinSize);
  v.Field("_stunOnDamageTaken", _stunOnDamageTaken);
  v.Field("_killOutOfBounds", _killOutOfBounds);
  v.Field("_facingDirection", _facingDirection);
  v.Field("_rigidbody", _rigidbody);
  v.Field("_head", _head);
  v.Field("_leftShoulder", _leftShoulder);
  v.Field("_rightShoulder", _rightShoulder);
  v.Field("_leftArm", _leftArm);
  v.Field("_rightArm", _rightArm);
  v.Field("_leftThigh", _leftThigh);
  v.Field("_rightThigh", _rightThigh);
  v.Field("_leftLeg", _leftLeg);
  v.Field("_rightLeg", _rightLeg);
  v.Field("_leftFootEnd", _leftFootEnd);
  v.Field("_rightFootEnd", _rightFootEnd);
  v.Field("_spine1", _spine1);
  v.Field("_spine2", _spine2);
  v.Field("_leftFistEnd", _leftFistEnd);
  v.Field("_rightFistEnd", _rightFistEnd);
  v.Field("_stunTimeM", _stunTimeM);
  v.Field("_headIsVulnerable", _headIsVulnerable);
  v.Field("_torsoFacing", _torsoFacing);
  v.Field("_leftFistDamager", _leftFistDamager);
  v.Field("_rightFistDamager", _rightFistDamager);
  v.Field("_leftFootDamager", _leftFootDamager);
  v.Field("_rightFootDamager", _rightFootDamager);
  v.Field("_headDamager", _headDamager);
  v.Field("_jumpSound", _jumpSound);
  v.Field("_headSound", _headSound);
  v.Field("_ballsSound", _ballsSound);
  v.Field("_headFragile", _headFragile);
// Each slot in the two lists becomes a field under its member's own name. The lists are split so
// that the stun exit arrays keep their place between them in the field order.
#define CO_SLOT_FIELD(name, Name) v.Field(#name, name);
  CO_MOVEMENT_SLOTS_BEFORE_ARRAYS(CO_SLOT_FIELD)
  v.Field("exitStunStates", exitStunStates);
  v.Field("exitStunStatesLowHealth", exitStunStatesLowHealth);
  CO_MOVEMENT_SLOTS_AFTER_ARRAYS(CO_SLOT_FIELD)
#undef CO_SLOT_FIELD
  v.Field("_resistMultipleStaggerings", _resistMultipleStaggerings);
  v.Field("_resistMultipleStunnings", _resistMultipleStunnings);
  v.Field("_cannotBeStunnedWhileAttacking", _cannotBeStunnedWhileAttacking);
  v.Field("_lessClumsy", _lessClumsy);
  v.Field("_lessClumsyDelay", _lessClumsyDelay);
  v.Field("_releaseZConstraintsOnDeath", _releaseZConstraintsOnDeath);
}

namespace {
template <class T>
Ref<T> RefTo(T* t) {
  return Ref<T>(t);
}

// Refills the list from the colliders under one body part; a part that is not assigned leaves it
// empty.
void CollidersOf(const Ref<Rigidbody>& part, std::vector<Ref<Collider>>& out) {
  out.clear();
  if (!part) return;
  for (Collider* c : part->GetComponentsInChildren<Collider>(true)) out.push_back(Ref<Collider>(c));
}
}  // namespace

void CharacterMovement::Awake() {
  _allRigidbodies.clear();
  for (Rigidbody* rb : GetComponentsInChildren<Rigidbody>(true)) _allRigidbodies.push_back(RefTo(rb));
  _input = RefTo(GetComponent<CharacterInput>());
  _unit = RefTo(GetComponent<Unit>());
  _health = RefTo(GetComponent<Health>());
  _physics = RefTo(GetComponent<CharacterPhysics>());
  _playerInput = RefTo(GetComponent<PlayerInput>());
  _weaponVisibility = RefTo(GetComponent<CharacterWeaponVisibility>());
  if (_weaponVisibility) _weaponVisibility->HideAllWeapons();
  _characterColors = RefTo(GetComponent<::CharacterColors>());
  _guaranteeClimbingLadder = RefTo(GetComponent<GuaranteeClimbingLadder>());
  _ai = RefTo(GetComponent<EnemyAI>());
  _resizeCharacter = RefTo(GetComponent<ResizePhysicsCharacter>());
  _holdUpright = RefTo(GetComponentInChildren<HoldUpright>(true));
  _maintainHeight = RefTo(GetComponentInChildren<MaintainHeight>(true));
  _lockTorsoHeight = RefTo(GetComponentInChildren<LockTorsoHeight>(true));
  sendAnim = RefTo(GetComponentInChildren<SendAnimationMessages>(true));
  rollingBall = RefTo(GetComponentInChildren<RollingBall>(true));
  talkingHead = RefTo(GetComponentInChildren<TalkingHead>(true));
  // Each grabber is searched for under its own arm, which keeps left and right apart; without the
  // arm the reference stays null.
  _leftHandGrabber = RefTo(_leftArm ? _leftArm->GetComponentInChildren<HandGrabber>(true) : nullptr);
  _rightHandGrabber = RefTo(_rightArm ? _rightArm->GetComponentInChildren<HandGrabber>(true) : nullptr);
  CollidersOf(_leftArm, c_leftArm);
  CollidersOf(_rightArm, c_rightArm);
  CollidersOf(_leftShoulder, c_leftShoulder);
  CollidersOf(_rightShoulder, c_rightShoulder);
  CollidersOf(_rightThigh, c_rightThigh);
  CollidersOf(_leftThigh, c_leftThigh);
  CollidersOf(_rightLeg, c_rightLeg);
  CollidersOf(_leftLeg, c_leftLeg);
  CollidersOf(_spine1, c_spine1);
  CollidersOf(_spine2, c_spine2);
  CollidersOf(_head, c_head1);
  CollidersOf(_rigidbody, c_rigidbody);
}

void CharacterMovement::OnDestroy() {
  // DropCopy needs the state, so the reference is cleared only after it.
  DropCopy(_currentMovementState.get());
  _currentMovementState = nullptr;
}

// Called each frame after death until the fade flag is set. A corpse lying still near a hero may
// play the fear state once; otherwise it waits until it has lain long enough and its colours have
// finished fading, then changes layers.
void CharacterMovement::RunCorpse() {
  const Rigidbody* torso = _rigidbody.get();
  if (!torso) return;
  const float now = Time::time();
  const UnitManager* units = UnitManager::Instance();
  const bool near = units && units->IsHeroNearby(torso->worldCenterOfMass(), 3.0f);
  const bool still = torso->velocity().magnitude() < 0.5f;
  const PassiveManager* passives = PassiveManager::Instance();
  if (near && now - _lastCorpseFearTime > 1.5f && still && passives && passives->ScreamingCorpses()) {
    // A time this far ahead keeps the difference above negative, so the branch is not taken again.
    _lastCorpseFearTime = 10000000.0f;  // once
    // Moving the death time ahead also delays the removal: a scream at 100 s sets it to 102 s, so
    // the corpse can go only after 106 s, or after 114 s while a hero is near.
    _deathTime = now + 2.0f;
    PlayMovementState(deathStateFear.get(), true);
  } else if (now - _deathTime > 4.0f && still && (!near || now - _deathTime > 12.0f) && _characterColors &&
             _characterColors->FinishedFading()) {
    // This flag keeps Update from calling RunCorpse again, so the layer change happens once.
    _fadingCorpse = true;
    if (AssignCharacterLayers* layers = GetComponent<AssignCharacterLayers>()) layers->FadeOutOfExistence();
  }
}

bool CharacterMovement::IsHero() const { return _unit && _unit->IsHero(); }

// The torso's transform is preferred, and the root's serves only when no torso is assigned.
Vector3 CharacterMovement::Position() const {
  return (_rigidbody ? _rigidbody->transform()->position() : transform()->position()) + Vector3(0, 0.1f, 0);
}

Vector3 CharacterMovement::GetFollowPosition() const {
  return (_rigidbody ? _rigidbody->transform()->position() : transform()->position()) + Vector3(0, 0.3f, 0);
}

void CharacterMovement::Start() {
  // Awake looked for these already; a component added between Awake and Start is picked up here.
  if (!_health) _health = RefTo(GetComponent<Health>());
  if (!_ai) _ai = RefTo(GetComponent<EnemyAI>());
  DisableDamagers();
  if (IsHero() && _playerInput) {
    _playerNumber = _playerInput->PlayerNumber();
    // The move list continues from the saved run's position once the run state exists.
  }
  if (_input) _input->SetToPlayingInXYPlane(!_moveOnXZPlane);
  CalculateFloor();
  // Heroes are held in one plane: their torso cannot move along z and may turn only about the y
  // axis.
  if (IsHero() && _rigidbody)
    _rigidbody->SetConstraints(RigidbodyConstraints::FreezePositionZ | RigidbodyConstraints::FreezeRotationX |
                               RigidbodyConstraints::FreezeRotationZ);
}

// Covers three cases: alive and stunned, dead with stun time left, and not stunned.
// `_totalStunTime` gains 4 per second of stun and loses 1 per second outside it, so stuns in quick
// succession add up.
void CharacterMovement::CountStun(float dt) {
  if (_stunTime > 0.0f && IsAlive()) {
    _totalStunTime += 4.0f * dt;
    // From zero, the total passes 8 after just over 2 s of stun. The break-out leaves it at 4, so
    // a new stun straight afterwards is broken after just over 1 s.
    if (breakOutOfStunState && _totalStunTime > 8.0f) {
      PlayMovementState(breakOutOfStunState.get(), true);
      if (_health) _health->SetInvulnerable(0.4f);
      _stunTime = 0.0f;
      _totalStunTime = 4.0f;
      return;
    }
    _stunTime -= dt;
    if (_stunTime > 0.0f) return;
    // The stun has just run out, so both balance components are switched on before an exit state
    // is asked for.
    if (_maintainHeight) _maintainHeight->SetEnabled(true);
    if (_holdUpright) _holdUpright->SetEnabled(true);
    const std::vector<Ref<CharacterMovementState>>* exits = nullptr;
    // At half health or less the low-health list is used, unless it is empty, when the normal list
    // serves. With both empty no exit state is played.
    if (NormalizedHealth() <= 0.5f && !exitStunStatesLowHealth.empty()) exits = &exitStunStatesLowHealth;
    else if (!exitStunStates.empty()) exits = &exitStunStates;
    if (exits) {
      if (EnemyAI* ai = _ai.get()) ai->CheckFacingDirection();
      // The counter is never reset, so the index is a floor modulo: it stays inside the array even
      // past the counter's range.
      const int i = MathUtils::WrapIndex(exitStunCount, static_cast<int>(exits->size()));
      PlayMovementState((*exits)[static_cast<size_t>(i)].get(), true);
      exitStunCount += 1;
    }
    // This comes after the exit state, so for a hero whose gravity is off the swimming state is
    // the last one asked for.
    if (IsHero() && _rigidbody && !_rigidbody->useGravity()) {
      Debug::LogDebug("Is levitated ");
      PlayMovementState(airSwimmingState.get(), true);
    }
  } else if (_stunTime > 0.0f) {
    // The dead only run their stun time down, with no break-out and no exit state.
    _stunTime -= dt;
  } else {
    // The clamp also cuts the total to 4 at once, so a long stun without a break-out state carries
    // no more than that into the next one.
    _totalStunTime = std::clamp(_totalStunTime - dt, 0.0f, 4.0f);
  }
}

void CharacterMovement::Update() {
  const float dt = Time::deltaTime();
  // CalculateFloor may change `_floor`, so the old value is saved first for the climb check and
  // for KeepFloorHolder.
  const int previousFloor = _floor;
  CalculateFloor();
  _maxFloor = std::max(_maxFloor, _floor);
  if (_floor > previousFloor) _missedAttacks = 0;
  KeepFloorHolder(previousFloor);
  if (_landImpactTime > 0.0f) _landImpactTime -= dt;
  CountStun(dt);
  if (_stunInvulnerabilityTime > 0.0f) _stunInvulnerabilityTime -= dt;
  CharacterInput* input = _input.get();
  CharacterPhysics* physics = _physics.get();
  // The floor and the timers above are kept up even without input or physics; everything below
  // needs both.
  if (!input || !physics) return;
  if (CharacterMovementState* s = _currentMovementState.get()) s->PreUpdate(*this, *input, *physics);
  // Checked after PreUpdate, so if the state is gone by then, an idle one is asked for in the same
  // frame.
  if (!_currentMovementState) PlayIdleChoice(true);
  if (!IsAlive() && !_fadingCorpse) RunCorpse();
  if (!IsAlive() || IsStunned()) return;
  CharacterMovementState* running = _currentMovementState.get();
  // A state with full control keeps CalculateState from running and holds the no-attack clock at
  // zero. Once the clock passes 155.5 s without one, the move list starts again from its first
  // entry.
  if (!running || !running->takeFullControl) {
    CalculateState();
    _noAttackTime += dt;
    if (_noAttackTime > 155.5f && _moveListIndex >= 1) _moveListIndex = 0;
  } else {
    _noAttackTime = 0.0f;
  }
  // Asked before each step: a jump or an attack may change the time scale.
  const TimeManager* timeManager = TimeManager::Instance();
  if (input->PressJump() && !IsAirSwimming() && !(timeManager && timeManager->IsPaused()) && !IsBusyWorking())
    TryJump();
  if (input->PressPrimary() && !(timeManager && timeManager->IsPaused())) TryAttack(false);
  const PauseMenuContoller* menu = PauseMenuContoller::Instance();
  if (IsHero() && menu && !menu->IsMenuOpen() && !(timeManager && timeManager->IsPaused())) TryCollectCollectibles();
  // When this reports true the frame ends here, so the chair, the jumped-over check and the move
  // flag below are skipped.
  if (IsHero() && RunDeveloperKeys()) return;
  if (IsHero() && input->PressMelee() && !IsBusyWorking() && !(timeManager && timeManager->IsPaused())) TrySitOnChair();
  if (IsHero()) {
    ConfuseEnemyJumpedOver();
  } else {
    // An AI added after the set-up (a scene's or a test's) is taken on its first frame.
    if (!_ai) _ai = RefTo(GetComponent<EnemyAI>());
    if (EnemyAI* ai = _ai.get()) ai->RunUpdate();
  }
  // The steps above may have changed the state, so the pointer taken earlier cannot be relied on.
  running = _currentMovementState.get();
  // The move flag outlasts the first 0.05 s on the state timer, which advances in FixedUpdate, and
  // is then dropped unless the running state has full control.
  if (_stillPerformingMove && _currentMovementStateTimer > 0.05f && (!running || !running->takeFullControl))
    _stillPerformingMove = false;
}

void CharacterMovement::FixedUpdate() {
  CharacterInput* input = _input.get();
  CharacterPhysics* physics = _physics.get();
  if (!input || !physics) return;
  if (CharacterMovementState* s = _currentMovementState.get()) {
    // The timer is advanced before RunState, so the time passed to the state already includes this
    // step.
    _currentMovementStateTimer += Time::fixedDeltaTime();
    s->RunState(*this, *input, *physics, _currentMovementStateTimer);
  }
  Rigidbody* torso = _rigidbody.get();
  // For 0.09 s after `_lastJumpTime`, holding up or jump keeps the upward speed from falling below
  // `_jumpSpeed`, so a held jump rises higher than a tap. A torso already rising faster is left
  // alone, and x and z keep their values.
  if (torso && Time::time() - _lastJumpTime < 0.09f && (input->up || input->jump)) {
    Vector3 v = torso->velocity();
    if (v.y < _jumpSpeed) torso->SetVelocity(Vector3(v.x, _jumpSpeed, v.z));
  }
}
