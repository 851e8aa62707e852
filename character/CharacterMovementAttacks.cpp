// CharacterMovement: attacks, the move list, the hit volumes and hands, and combo bookkeeping.
#include <algorithm>

#include "building/EnemyAI.h"
#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "character/HandGrabber.h"
#include "character/PlayerInput.h"
#include "character/ResizePhysicsCharacter.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/CollisionDamager.h"
#include "combat/ComboManager.h"
#include "combat/DamageData.h"
#include "combat/Health.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "mathlib/MathUtils.h"
#include "progression/MoveListObject.h"
#include "progression/PassiveManager.h"
#include "sound/EffectSoundBankExtenstions.h"
#include "states/CharacterMovementState.h"

namespace {
// Passed to Enable by Arm for fists, feet and head alike, so one edit here changes the armed time
// of all five hit volumes.
constexpr float kDamagerTime = 0.3f;
}

// Turns the unbounded _moveListIndex into a real slot without changing it. With 4 moves a counter
// of 6 gives 2, and -1 gives 3.
int CharacterMovement::GetCurrentMoveListIndex() const {
  // An empty list has no position; 0 keeps the screens' inserts at the front.
  const int n = _moveList ? _moveList->MovesCount() : 0;
  return n > 0 ? MathUtils::WrapIndex(_moveListIndex, n) : 0;
}

// The slot TryAttack stamped on the running state, or -1 when nothing runs. TryUseAmmo treats a
// negative value as "not from the move list".
int CharacterMovement::CurrentMovementStateComboIndex() const {
  const CharacterMovementState* s = _currentMovementState.get();
  return s ? s->ComboIndex() : -1;
}

// Decides whether TryAttack may start this slot or must step past it. A null state is refused. An
// index outside the list skips the ammo test, but the conditions are still checked.
bool CharacterMovement::CanPerformThisMove(CharacterMovementState* state, int moveIndex) {
  if (!state) return false;
  if (_moveList && moveIndex >= 0 && moveIndex < _moveList->MovesCount()) {
    const MoveObject& m = _moveList->moves[static_cast<size_t>(moveIndex)];
    if (m.maxAmmo > 0 && !m.HasAmmo()) return false;
  }
  // The first failing condition settles the answer. If it names an alternate state the move still
  // counts as performable; otherwise it is refused. Later conditions are not looked at.
  for (const MovementStateCondition& c : state->Conditions())
    if (!c.Evaluate(*this)) return static_cast<bool>(c.alternateState);
  return true;
}

// Heroes with a move list step through it; everyone else plays the state the AI overrides with, or
// attackState. The forced flag reaches only the hero path.
void CharacterMovement::TryAttack(bool forcedInterrupt) {
  if (!IsHero() || !_moveList) {
    CharacterMovementState* special = _ai ? _ai->GetOverriddenAttackState() : nullptr;
    PlayMovementState(special ? special : attackState.get(), false);
    return;
  }
  const int n = _moveList->MovesCount();
  if (n <= 0) return;
  bool force = false;
  CharacterMovementState* running = _currentMovementState.get();
  // A running state that takes full control keeps its facing and is not forced out, unless the
  // caller asks for an interrupt. In the other cases the hero turns first and the new move is
  // forced in.
  if (forcedInterrupt || !running || !running->takeFullControl) {
    CalculateFacingDirection();
    force = true;
  }
  // At most one lap: when every slot is refused the loop ends without an attack, instead of
  // spinning forever.
  for (int tries = 0; tries < n; ++tries) {
    // The counter is unbounded and the screens may set it below 0: a floor modulo stays in the list.
    const int i = MathUtils::WrapIndex(_moveListIndex, n);
    MoveObject& m = _moveList->moves[static_cast<size_t>(i)];
    if (!CanPerformThisMove(m.characterMovementState.get(), i)) {
      _moveListIndex += 1;
      continue;
    }
    // A refused play leaves before ammo, the performing flag and the counter are touched, so the
    // same move is tried again at the next press.
    if (!PlayMovementState(m.characterMovementState.get(), force)) return;
    // Moves with limited ammo pay at the start, except guns, which pay in TryUseAmmo.
    if (m.maxAmmo > 0 && !m.isGun) m.currentAmmo -= 1;
    _stillPerformingMove = true;
    // The index goes on the state now running, not on the list's entry, because later calls such
    // as TryUseAmmo read it from _currentMovementState.
    if (CharacterMovementState* copy = _currentMovementState.get()) copy->SetComboIndex(i);
    _moveListIndex += 1;
    // Moves the counter past slots whose ammo is spent, so it already points at a usable move for
    // GetCurrentMoveListIndex. With slot 2 empty, playing slot 1 leaves the counter on 3. The
    // bound of n stops the search when every slot is empty.
    for (int skip = 0; skip < n; ++skip) {
      const MoveObject& next = _moveList->moves[static_cast<size_t>(MathUtils::WrapIndex(_moveListIndex, n))];
      if (next.maxAmmo <= 0 || next.HasAmmo()) break;
      _moveListIndex += 1;
    }
    return;
  }
}

bool CharacterMovement::TryAutoAttack() {
  if (!IsHero() || !_moveList || _moveList->MovesCount() <= 0) return false;
  const MoveObject& m = _moveList->moves[static_cast<size_t>(GetCurrentMoveListIndex())];
  // The move next in line, not the running one, decides whether the combo carries on by itself. It
  // goes through TryAttack with a forced interrupt, so ammo and conditions still count.
  if (m.characterMovementState && m.characterMovementState->autoPlayInCombo) TryAttack(true);
  return false;
}

// Takes one round from the gun move that is running. The slot comes from the state's combo index,
// since TryAttack has already moved _moveListIndex on. The range check also covers states played
// from outside the list, and a list that has become shorter.
void CharacterMovement::TryUseAmmo() {
  const CharacterMovementState* s = _currentMovementState.get();
  if (!s || !IsHero() || !_moveList || s->ComboIndex() < 0 || s->ComboIndex() >= _moveList->MovesCount()) return;
  MoveObject& m = _moveList->moves[static_cast<size_t>(s->ComboIndex())];
  if (m.maxAmmo > 0 && m.isGun) m.currentAmmo -= 1;
}

void CharacterMovement::PerformAction(AnimationMessageData* data) {
  CharacterPhysics* physics = _physics.get();
  // The state gets the raw counter, which may lie outside the list. Its own slot is in ComboIndex.
  if (CharacterMovementState* s = _currentMovementState.get(); s && physics)
    s->PerformAction(*this, *physics, _moveListIndex, data);
}

namespace {
// Fighters may lack some hit volumes; Arm and Disarm ignore a missing one, so the methods below
// need no checks.
void Arm(const Ref<CollisionDamager>& d) {
  if (d) d->Enable(kDamagerTime);
}
void Disarm(const Ref<CollisionDamager>& d) {
  if (d) d->Disable();
}
}  // namespace

void CharacterMovement::EnableLeftFist() { Arm(_leftFistDamager); }
void CharacterMovement::EnableRightFist() { Arm(_rightFistDamager); }
void CharacterMovement::EnableLeftFoot() { Arm(_leftFootDamager); }
void CharacterMovement::EnableRightFoot() { Arm(_rightFootDamager); }
void CharacterMovement::EnableHeadDamager() { Arm(_headDamager); }

void CharacterMovement::DisableDamagers() {
  Disarm(_rightFistDamager);
  Disarm(_leftFistDamager);
  Disarm(_leftFootDamager);
  Disarm(_rightFootDamager);
  Disarm(_headDamager);
}

bool CharacterMovement::IsAnyDamagerActive() const {
  for (const Ref<CollisionDamager>* d :
       {&_leftFistDamager, &_rightFistDamager, &_leftFootDamager, &_rightFootDamager, &_headDamager})
    if (*d && (*d)->IsArmed()) return true;
  return false;
}

void CharacterMovement::GrabWithBothHands(float time) {
  if (_leftHandGrabber) _leftHandGrabber->TryGrab(time);
  if (_rightHandGrabber) _rightHandGrabber->TryGrab(time);
}

// An unforced release leaves a grabber alone while its grip cannot be broken and the fighter
// lives. Once the fighter is dead, both hands let go whatever the grip.
void CharacterMovement::ReleaseGrab(bool forced) {
  for (HandGrabber* g : {_leftHandGrabber.get(), _rightHandGrabber.get()})
    if (g && (forced || g->CanBeBroken() || !IsAlive())) g->Release();
}

void CharacterMovement::PlaySwishSound() {
  const DamageData* data = GetDamageData();
  if (data && data->swishSound && _rigidbody)
    EffectSoundBankExtenstions::Play(data->swishSound.get(), _rigidbody->transform()->position());
}

// The damage data belongs to the running state, so the pointer changes with it. It is null when
// nothing runs or the state carries none, and callers must check.
DamageData* CharacterMovement::GetDamageData() const {
  const CharacterMovementState* s = _currentMovementState.get();
  return s ? s->damageData.get() : nullptr;
}

int CharacterMovement::GetExtraDamage() const { return _resizeCharacter ? _resizeCharacter->GetExtraDamage() : 0; }

float CharacterMovement::DamageBonus() const { return _health ? _health->damageBonus : 0.0f; }

// This stamp is what ConsiderEndingCombo measures a move against; who was hit does not matter.
void CharacterMovement::HasDealtDamageTo(Health*) { _lastDamageDealtTime = Time::time(); }

// A near miss has its own stamp, read by the delayed routine alone. It can save a hero's combo
// there, but it does not stop the check from starting.
void CharacterMovement::CameCloseToDealingDamageTo(Health*) { _lastNearlyDamageDealtTime = Time::time(); }

// Sets the stamp slightly into the future, as if a hit were about to land. Called at 10.00 it
// stores 10.05, so a move of 0.2 counts as a hit until 10.29.
void CharacterMovement::ProtectCombo() { _lastDamageDealtTime = Time::time() + 0.05f; }

// Call when a move finishes. With a move of 0.5 ending at 10.0, a hit at 9.6 is 0.4 old and within
// 0.54, so nothing happens. A hit at 9.4 is too old: a hero starts the delayed check with 9.5 as
// the limit, and an enemy may stumble.
void CharacterMovement::ConsiderEndingCombo(float moveDuration) {
  const float now = Time::time();
  if (now - _lastDamageDealtTime <= moveDuration + 0.04f) return;
  if (IsHero()) {
    StartCoroutine(ConsiderEndingComboRoutine(now - moveDuration));
    return;
  }
  const PassiveManager* passives = PassiveManager::Instance();
  // Enemies stumble on a miss only while the passive says so. Those marked less clumsy must also
  // have waited longer than _lessClumsyDelay since their last stumble.
  if (passives && passives->EnemiesAreClumsy() && (!_lessClumsy || now - _lastClumsyTime > _lessClumsyDelay)) {
    _lastClumsyTime = now;
    ClumsyMissedEnemyAttack(false);
  }
}

Routine CharacterMovement::ConsiderEndingComboRoutine(float ifNoDamageFromTime) {
  // Leaves time for a late hit or near miss to be stamped before the combo is judged.
  co_yield WaitForSeconds{0.22f};
  if (ifNoDamageFromTime <= _lastDamageDealtTime || ifNoDamageFromTime <= _lastNearlyDamageDealtTime) co_return;
  ComboManager* combos = ComboManager::Instance();
  if (!combos) co_return;
  const Unit* unit = _unit.get();
  const UnitManager* units = UnitManager::Instance();
  // Without a unit manager or a unit the count is 0, so the swing is not held against the player.
  const int enemies = units && unit ? units->NumberOfEnemiesOnFloor(unit->Floor(), 1, FactionType::Hero) : 0;
  if (enemies > 0) {
    _missedAttacks += 1;
    const int p = _playerInput ? _playerInput->PlayerNumber() : 0;
    const PassiveManager* passives = PassiveManager::Instance();
    // The passive can forgive the first counted miss. From the second on, or without the passive,
    // the player's combo counter is reset.
    if (_missedAttacks > 1 || !passives || !passives->CanMissOneMove(p))
      if (ComboCounter* c = combos->Counter(p)) c->ResetComboCount(this);
  } else if (_moveListIndex < 0) {
    _moveListIndex = 0;
  }
}

// Gives up while either hand holds something or the body is off the ground, so the get-up state
// cannot cut into a grab or a fall.
void CharacterMovement::TryGetUp() {
  if (!getUpState || !_rigidbody) return;
  for (const HandGrabber* g : {_leftHandGrabber.get(), _rightHandGrabber.get()})
    if (g && g->HasGrabbed()) return;
  if (IsInAir(0.9f, 0.0f)) return;
  // An up.y below 0.5 means the torso leans more than 60 degrees from upright; a smaller lean
  // needs no get-up.
  if (_rigidbody->transform()->up().y < 0.5f) PlayMovementState(getUpState.get(), true);
}

void CharacterMovement::ClumsyMissedEnemyAttack(bool forcePlayNow) {
  const Rigidbody* head = _head.get();
  const Rigidbody* torso = _rigidbody.get();
  if (!head || !torso) return;
  // The side the head hangs over, seen from the torso, is the side the body falls to. A head
  // exactly above counts as the positive side.
  const int dir = head->worldCenterOfMass().x - torso->worldCenterOfMass().x >= 0.0f ? 1 : -1;
  CharacterMovementState* fall = nullptr;
  // Falling the way the fighter faces uses the forward slip. The backward slip covers the other
  // side, and also stands in when no forward slip is set.
  if (dir == _facingDirection && slipForwardsState) fall = slipForwardsState.get();
  else if (slipBackwardsState) fall = slipBackwardsState.get();
  if (!fall) return;
  // Placed after the state check, so a fighter with no slip state does not get a fragile head
  // without a fall.
  HeadBecomeFragile();
  // Played at once on request; otherwise queued, so the running state is not cut short here.
  if (forcePlayNow) PlayMovementState(fall, true);
  else _nextQueuedState = Ref<CharacterMovementState>(fall);
}
