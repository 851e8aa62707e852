// CharacterMovement: the state switch, the queue, the idle choice and the default state choice.
#include <cmath>

#include "building/EnemyAI.h"
#include "character/BodyAxes.h"
#include "character/CharacterInput.h"
#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "character/HoldUpright.h"
#include "character/MaintainHeight.h"
#include "engine/base/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "progression/PassiveManager.h"
#include "states/CharacterMovementState.h"

// The running state is a copy, so it is matched through the asset it was made from; comparing the
// pointers directly would fail. An unassigned asset gives false, even when nothing is running.
bool CharacterMovement::IsRunning(const Ref<CharacterMovementState>& asset) const {
  const CharacterMovementState* s = _currentMovementState.get();
  return s && asset && s->sourceAsset.get() == asset.get();
}

void CharacterMovement::DropCopy(CharacterMovementState* copy) {
  // Deferred: the copy may be the caller further up (a state that ends itself from RunState).
  if (copy) Object::Destroy(copy);
}

// Leaves the old state, copies the asset and enters the copy. True means the new state was
// entered; a refusal by the checks up front leaves the running state untouched. A negative
// comboIndex keeps the copy's own index.
bool CharacterMovement::PlayMovementState(CharacterMovementState* movementState, bool forceInterrupt, int comboIndex) {
  if (!movementState) return false;
  CharacterInput* input = _input.get();
  CharacterPhysics* physics = _physics.get();
  if (!input || !physics) return false;
  if (CharacterMovementState* running = _currentMovementState.get()) {
    // This comes before the force flag, so even a forced play does not restart the same state
    // unless that state allows it.
    if (running->sourceAsset.get() == movementState->Identity() && !running->canInterruptWithSameState) return false;
    if (!running->canInterrupt && !forceInterrupt) return false;
    // The old state must be told its elapsed time before the timer is reset below.
    running->ExitState(*this, *input, *physics, _currentMovementStateTimer);
    DropCopy(running);
    _currentMovementState = nullptr;
  }
  CharacterMovementState* copy = movementState->CreateInstanceFromPrefab(*this);
  if (!copy) {
    // By now the old state has been left and dropped, so a failed copy leaves the character with
    // no state at all.
    Debug::LogError(gameObject()->name() + " tried to play a null movement state ");
    return false;
  }
  // Stored before EnterState runs, so IsRunning already answers for the new state if asked from
  // there.
  _currentMovementState = Ref<CharacterMovementState>(copy);
  copy->EnterState(*this, *input, *physics);
  if (comboIndex >= 0) copy->SetComboIndex(comboIndex);
  _currentMovementStateTimer = 0.0f;
  return true;
}

void CharacterMovement::ExitState() {
  CharacterInput* input = _input.get();
  CharacterPhysics* physics = _physics.get();
  if (CharacterMovementState* running = _currentMovementState.get()) {
    // Without input or physics the state gets no exit call, but its copy is still dropped.
    if (input && physics) running->ExitState(*this, *input, *physics, _currentMovementStateTimer);
    DropCopy(running);
  }
  _currentMovementState = nullptr;
  // The queue is read after this call, so a move queued by the auto attack is played in the same
  // exit.
  if (!_nextQueuedState && IsHero()) TryAutoAttack();
  if (CharacterMovementState* queued = _nextQueuedState.get()) {
    // Emptied before the play, so a move that the new state queues while entering is not wiped.
    _nextQueuedState = nullptr;
    PlayMovementState(queued, true);
  } else {
    CalculateState();
  }
}

// There is one slot: a later call replaces the earlier move, and null empties it.
void CharacterMovement::QueueMovementState(CharacterMovementState* movementState) {
  if (IsAlive()) _nextQueuedState = Ref<CharacterMovementState>(movementState);
}

// The first match wins: ducking, the invulnerable idle, the injured idle, the aware idle, then the
// plain one. Ducking is the one choice that comes back unforced.
CharacterMovementState* CharacterMovement::ChooseIdle(bool& forced) {
  const CharacterInput* input = _input.get();
  forced = false;
  if (input && input->down) return duckingState.get();
  const PassiveManager* passives = PassiveManager::Instance();
  if (idleStateInvulnerable && IsHero() && passives && passives->IgnoreDamageWhenIdle(_playerNumber)) {
    forced = true;
    return idleStateInvulnerable.get();
  }
  if (idleInjuredState && NormalizedHealth() < 0.41f) {
    forced = true;
    return idleInjuredState.get();
  }
  forced = true;
  if (const EnemyAI* ai = _ai.get(); ai && idleStateAware && ai->enabled() && ai->TargetUnit()) {
    Debug::LogDebug("Play idle aware");
    return idleStateAware.get();
  }
  return idleState.get();
}

void CharacterMovement::PlayIdleState() {
  bool forced = false;
  CharacterMovementState* idle = ChooseIdle(forced);
  if (idle == idleState.get() && IsHero()) Debug::LogDebug(" play idle state ");
  PlayMovementState(idle, forced);
}

void CharacterMovement::PlayIdleChoice(bool stunnedCase) {
  CharacterMovementState* p = nullptr;
  bool forced = false;
  // When the character is not stunned the normal choice applies. An unassigned stunned idle is
  // harmless, as PlayMovementState refuses null.
  if (stunnedCase && IsStunned()) p = idleStateStunned.get();
  else p = ChooseIdle(forced);
  // The frame cycle's own idle play is never forced.
  PlayMovementState(p, false);
}

void CharacterMovement::PlayMovementStateIdle() {
  // This may already start a queued or calculated state, which the forced idle then replaces.
  // Ducking is not forced, so it can lose to a state that cannot be interrupted.
  ExitState();
  PlayIdleState();
}

void CharacterMovement::ReleaseControlOnMovementState() {
  // Changes the running copy, so the asset and later plays of it keep their setting.
  if (CharacterMovementState* s = _currentMovementState.get()) s->takeFullControl = false;
}

void CharacterMovement::CalculateFacingDirection() {
  const CharacterInput* input = _input.get();
  if (!input) return;
  // Left wins if both are held, and with neither the last facing stays.
  if (input->left) _facingDirection = -1;
  else if (input->right) _facingDirection = 1;
}

// Works down a fixed order: death, ladder, air, the band just above the ground, movement, then
// landing or idle. Each stage that applies returns early, so moving one changes what wins.
void CharacterMovement::CalculateState() {
  Rigidbody* torso = _rigidbody.get();
  const CharacterInput* input = _input.get();
  if (!torso || !input) return;
  if (!IsAlive()) {
    // Once a dying state runs it is left alone; the lines below serve a dead character that has no
    // state.
    if (_currentMovementState) return;
    PlayMovementState(deathState.get(), false);
    if (_maintainHeight) _maintainHeight->SetEnabled(false);
    if (_holdUpright) _holdUpright->SetEnabled(false);
    torso->SetConstraints(RigidbodyConstraints::None);
    if (_physics) _physics->SetFacingForceM(0.0f);
    return;
  }
  const float dt = Time::deltaTime();
  const Vector3 v = torso->velocity();
  if (TryGrabLadder()) return;
  // A fast rise counts as being in the air even while the ground is still near, so a jump shows
  // from its start.
  if (v.y > 5.0f || IsInAir(1.2f, 0.0f)) {
    if (!IsHero() || torso->useGravity()) {
      if (v.y > 0.5f) {
        PlayMovementState(jumpUpState.get(), false);
      } else if (jumpDownState) {
        // The held direction must match the motion at more than 30% of _movementSpeed: above 3 for
        // a speed of 10.
        const bool forward =
            (input->right && v.x > 0.3f * _movementSpeed) || (input->left && v.x < -0.3f * _movementSpeed);
        if (jumpDownForwardState && forward) PlayMovementState(jumpDownForwardState.get(), false);
        else PlayMovementState(jumpDownState.get(), false);
      }
    } else {
      PlayMovementState(airSwimmingState.get(), false);
    }
    // Added up on this path and read at touchdown, where it decides between a roll, a landing and
    // a plain idle.
    _timeInAir += dt;
    return;
  }
  // Just above the ground the current state is held, which avoids flicker between air and ground
  // states. A fall faster than 10 goes on to the landing choice early. The air time is kept for
  // that choice.
  if (IsInAir(0.7f, 0.0f) && _currentMovementState && (!(v.y < -10.0f) || IsInAir(1.2f, 0.0f))) return;
  CharacterMovementState* p = idleStateStunned.get();
  const bool moving = input->left || input->right || (_moveOnXZPlane && (input->up || input->down));
  if (moving) {
    // A roll needs both a long and a hard fall: 0.4 s in the air at -25 rolls, the same time at
    // -15 does not.
    if (_timeInAir > 0.3f && v.y < -20.0f && rollForwardState) {
      p = rollForwardState.get();
    } else if (IsRunning(rollForwardState)) {
      // Lets a roll play out instead of cutting it off with a run.
      _timeInAir = 0.0f;
      return;
    } else {
      const int torsoFacing = BodyAxes::Forward(torso->transform()).x >= 0.0f ? 1 : -1;
      const PassiveManager* passives = PassiveManager::Instance();
      // Turning and the injured run come before the stun checks, so they also apply to a stunned
      // character. If nothing here matches, p stays the stunned idle. The injured run starts at
      // half health but the injured idle below 0.41, so at 0.45 a character runs hurt and stands
      // normally.
      if (turnAroundState && _facingDirection != torsoFacing) p = turnAroundState.get();
      else if (runInjuredState && NormalizedHealth() <= 0.5f) p = runInjuredState.get();
      else if (!IsStunned() && _moveOnXZPlane) p = runInXZDepthState.get();
      else if (!IsStunned() && IsHero() && passives && passives->HasNinjaRun(_playerNumber)) p = runNinjaState.get();
      else if (!IsStunned()) p = runState.get();
    }
  } else {
    if (_timeInAir > 0.5f) {
      // While this time is above zero, later calls skip the idle branch and keep asking for the
      // landing state.
      _landImpactTime = 0.33f;
    } else if (_landImpactTime <= 0.0f) {
      bool forced = false;
      // Asking for the turn that is already running makes PlayMovementState refuse, unless the
      // state may restart itself, so the turn can finish.
      if (IsRunning(turnAroundState)) p = turnAroundState.get();
      else if (!IsStunned()) p = ChooseIdle(forced);
      PlayMovementState(p, false);
      _timeInAir = 0.0f;
      return;
    }
    // A clumsy enemy (a player's card) slips as it lands, at most every so often when less clumsy.
    const PassiveManager* passives = PassiveManager::Instance();
    const float now = Time::time();
    if (!IsHero() && passives && passives->EnemiesAreClumsy() &&
        (!_lessClumsy || now - _lastClumsyTime > _lessClumsyDelay)) {
      // Stamped before the fall starts, so the delay runs from this slip. Without _lessClumsy the
      // delay is ignored.
      _lastClumsyTime = now;
      ClumsyMissedEnemyAttack(true);
      _timeInAir = 0.0f;
      return;
    }
    p = landState.get();
  }
  PlayMovementState(p, false);
  _timeInAir = 0.0f;
}

bool CharacterMovement::IsDodging() const {
  CharacterMovementState* s = _currentMovementState.get();
  return s && s->IsDodging();
}

bool CharacterMovement::IsBusyWorking() const {
  CharacterMovementState* s = _currentMovementState.get();
  // The first 0.4 s in a working state do not count as busy yet.
  return s && s->IsWorking() && _currentMovementStateTimer > 0.4f;
}

bool CharacterMovement::IsRunning() const {
  return IsRunning(runState) || IsRunning(runInjuredState) || IsRunning(runNinjaState) || IsRunning(runInXZDepthState);
}

// Ducking and the stunned idle count as idle too.
bool CharacterMovement::IsIdle() const {
  return IsRunning(idleState) || IsRunning(idleStateAware) || IsRunning(duckingState) || IsRunning(idleStateStunned) ||
         IsRunning(idleInjuredState) || IsRunning(idleStateInvulnerable);
}

bool CharacterMovement::CannotBeInterruptedByDamage() const {
  CharacterMovementState* s = _currentMovementState.get();
  return s && s->CannotBeInterruptedByDamage();
}

// The exact opposite of the method above: with no state running, damage can interrupt.
bool CharacterMovement::CanBeInterruptedByDamage() const {
  CharacterMovementState* s = _currentMovementState.get();
  return !s || !s->CannotBeInterruptedByDamage();
}
