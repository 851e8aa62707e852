/*
 * The clip's action queues the enemies ahead, nearest first, and grabs the first; RunState then
 * holds those grabbed, takes another from the queue every 0.1 s while chokeCount lasts, and reads
 * the input that ends the move. The held units sit in _victims, shared by pointer with the
 * routines that a throw or an early release starts, so holding can go on after this state is gone.
 * ExitState compares the time with duration to choose between dropping and strangling on, so
 * changes to duration must come before the exit.
 */
#include "states/ForceChokeMovementState.h"

#include <cmath>

#include "character/AddForceForTime.h"
#include "character/CharacterInput.h"
#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "core/routines/CoroutineUtils.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(ForceChokeMovementState, SlowMovementMovementState) {}

void ForceChokeMovementState::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("duration", duration);
  v.Field("chokeCount", chokeCount);
  v.Field("humanProjectiles", humanProjectiles);
  v.Field("launchForce", launchForce);
  v.Field("range", range);
  v.Field("heightOffGround", heightOffGround);
  v.Field("useHand", useHand);
  v.Field("chokingMovementState", chokingMovementState);
  v.Field("projectileMovementState", projectileMovementState);
  v.Field("grabSound", grabSound);
  v.Field("strangleLoop", strangleLoop);
  v.Field("shiftZPos", shiftZPos);
  v.Field("dealDamageTwice", dealDamageTwice);
}

void ForceChokeMovementState::EnterState(CharacterMovement& character, CharacterInput& input,
                                         CharacterPhysics& physics) {
  SlowMovementMovementState::EnterState(character, input, physics);
  // ExitState takes the same amount off again, so shiftZPos must not change during the play or the
  // character ends up at another depth.
  if (shiftZPos != 0.0f) {
    Transform* t = character.transform();
    t->SetPosition(t->position() + Vector3::forward * shiftZPos);
  }
}

void ForceChokeMovementState::PerformAction(CharacterMovement& character, CharacterPhysics&, int,
                                            AnimationMessageData*) {
  // Each action of the clip builds the queue afresh; units already held are in _victims and are
  // not touched by this.
  _potentialCharacters.clear();
  if (auto* units = UnitManager::Instance())
    for (Unit* u : units->GetAllEnemiesOnFloorInDirection(character.GetUnit(), character.FacingDirection()))
      _potentialCharacters.emplace_back(u);
  if (_potentialCharacters.empty()) return;
  Rigidbody* arm = character.RightHand();
  const float a = arm ? arm->worldCenterOfMass().x : character.Position().x;
  auto distance = [a](const Ref<Unit>& u) { return std::fabs(u->X() - a); };
  // Walks from the back so that an erase does not move the entries still to be tested.
  for (size_t i = _potentialCharacters.size(); i-- > 0;)
    if (distance(_potentialCharacters[i]) > range) _potentialCharacters.erase(_potentialCharacters.begin() + i);
  // Adjacent swaps from the back, nearest first; equal distances keep their order.
  const int n = static_cast<int>(_potentialCharacters.size());
  // The budget ends the sort: a list already in order stops after one pass, while each swap buys n
  // + 5 further passes, up to 100 in all. Distances 3, 1, 2 become 1, 3, 2 in the first pass and
  // 1, 2, 3 in the second; the passes left over change nothing.
  int budget = 1;
  for (int pass = 0; budget > 0 && pass < 100; pass++) {
    budget--;
    for (int i = n - 1; i > 0; i--) {
      if (distance(_potentialCharacters[i]) < distance(_potentialCharacters[i - 1])) {
        std::swap(_potentialCharacters[i], _potentialCharacters[i - 1]);
        budget += n + 5;
      }
    }
  }
  // One grab is spent here even if the range test left nobody, whereas a floor with no enemies
  // ahead returned earlier with the count untouched.
  chokeCount--;
  if (_potentialCharacters.empty()) return;
  // Copied out first, because the erase destroys the queue's own reference.
  Ref<Unit> first = _potentialCharacters.front();
  _potentialCharacters.erase(_potentialCharacters.begin());
  StartChoking(character, first.get());
}

void ForceChokeMovementState::StartChoking(CharacterMovement& character, Unit* unit) {
  CharacterMovement* victim = unit ? unit->Movement() : nullptr;
  // Leaves before anything is recorded, so the three lists in _victims keep equal lengths and one
  // index stays valid for all of them.
  if (!victim) return;
  EffectSoundBankExtenstions::Play(grabSound.get(), unit->Position());
  _victims->units.emplace_back(unit);
  _victims->positions.push_back(unit->X());
  _victims->durations.push_back(0.0f);
  const Unit* self = character.GetUnit();
  const float selfX = self ? self->X() : character.Position().x;
  // Turns the victim towards the choker: with the choker at x 5 and the victim at x 2 the
  // difference is 3, so it faces right.
  victim->ForceFacingDirection(selfX - unit->X() >= 0.0f ? 1 : -1);
  victim->AddVelocityToAllBodies(Vector3::up * 0.4f);
  if (Rigidbody* spine = victim->Spine2())
    AddForceForTime::AddForce(spine->gameObject(), Vector3::up * 3.0f, 0.3f, true);
  victim->PlayMovementState(chokingMovementState.get(), true);
  // One loop serves all victims; later grabs find the instance and start no second one.
  if (strangleLoop && !_strangleLoopInstance) {
    _strangleLoopInstance = EffectSoundBankExtenstions::Play(strangleLoop.get(), character.Position());
    if (EffectSoundInstance* s = _strangleLoopInstance.get()) s->SetLooping(true);
  }
  character.HasDealtDamageTo(victim->GetHealth());
}

// Opposite directions cancel, so left and right together count as none. Right alone gives (1,
// 0.33, 0), while straight up stays (0, 1, 0) because it needs no extra lift. The lift is added
// after normalizing, so the result need not have length 1 and a diagonal throw is somewhat
// stronger.
Vector3 ForceChokeMovementState::ThrowDirection(int facing, bool left, bool right, bool up, bool down) {
  Vector3 d;
  if (left) d = d + Vector3::left;
  if (right) d = d + Vector3::right;
  if (up) d = d + Vector3::up;
  if (down) d = d + Vector3::down;
  d = d.normalized();
  if (d == Vector3()) return Vector3(static_cast<float>(facing), 0.33f, 0.0f);
  if (d.y < 0.95f) d.y += 0.33f;
  return d;
}

void ForceChokeMovementState::RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics,
                                       float time) {
  SlowMovementMovementState::RunState(character, input, physics, time);
  const bool held = !_victims->units.empty();
  // Under full control the input is ignored, except that human projectiles may be steered and
  // thrown after 0.2 s.
  if (!takeFullControl || (humanProjectiles && time > 0.2f)) {
    const bool anyDirection = input.HoldingLeft() || input.HoldingRight() || input.HoldingUp() || input.HoldingDown();
    // The 0.35 s give the clip time to act before an empty hand ends the move.
    if (!held && time > 0.35f && (useHand || chokeCount < 2)) {
      character.ExitState();
      return;
    }
    if (input.PressPrimaryFixedUpdate()) {
      if (!humanProjectiles) {
        character.TryAttack(true);
        return;
      }
      // The routine receives the shared victims and the loop sound. The flag below must be set
      // before ExitState, which reads it to decide whether to leave both alone.
      CoroutineUtils::StartCoroutine(
          LaunchGrabbedCharacters(Ref<CharacterMovement>(&character), _victims, projectileMovementState,
                                  ThrowDirection(character.FacingDirection(), input.HoldingLeft(), input.HoldingRight(),
                                                 input.HoldingUp(), input.HoldingDown()),
                                  heightOffGround, launchForce, damageData, _strangleLoopInstance));
      _hasLaunchedGrabbedCharacters = true;
      duration = 0.0f;
      character.ExitState();
      return;
    }
    if (humanProjectiles && _potentialCharacters.empty() && !held) {
      character.ExitState();
      return;
    }
    if (input.PressJumpFixedUpdate()) {
      // The extra 0.1 s shifts the limits in ExitState. With a duration of 2, a jump at 1.65 s
      // makes it 2.1, so the exit falls before 1.7 and the strangling goes on for another 0.45 s;
      // unshifted, the victims would drop at once.
      duration += 0.1f;
      character.ExitState();
      return;
    }
    if (humanProjectiles) {
      if (input.HoldingLeft()) character.ForceFacingDirection(-1);
      else if (input.HoldingRight()) character.ForceFacingDirection(1);
    }
    if (!useHand && anyDirection) {
      duration += 0.1f;
      character.ExitState();
      return;
    }
  }
  if (time > duration) {
    character.ExitState();
    return;
  }
  const float dt = Time::fixedDeltaTime();
  if (useHand && held) {
    Unit* first = _victims->units.front().get();
    CharacterMovement* victim = first ? first->Movement() : nullptr;
    Rigidbody* arm = character.RightHand();
    Transform* fist = character.RightHandEnd();
    if (victim && victim->Spine2() && arm && fist) {
      const Vector3 target = victim->Spine2()->transform()->TransformPoint(Vector3::up * 0.5f);
      const Vector3 n = (target - fist->position()).normalized();
      Transform* at = arm->transform();
      // A push at one end of the arm and half as much the other way at the opposite end turn it
      // towards the victim while still drawing it forward.
      arm->AddForceAtPosition(n * 20.0f * dt, at->TransformPoint(Vector3::up), ForceMode::Impulse);
      arm->AddForceAtPosition(n * -10.0f * dt, at->TransformPoint(Vector3::down), ForceMode::Impulse);
    }
    if (fist)
      for (float& x : _victims->positions)
        x = fist->position().x + static_cast<float>(character.FacingDirection()) * 0.12f;
  }
  // Passing no damage data suppresses the hit during the choke; the one on a late release is dealt
  // separately in ExitState. Holding by hand pulls twice as hard.
  LevitateGrabbedCharacters(character, *_victims, heightOffGround, dealDamageTwice ? damageData.get() : nullptr,
                            useHand ? 2.0f : 1.0f);
  if (chokeCount >= 1 && !_potentialCharacters.empty() && !_hasLaunchedGrabbedCharacters) {
    _grabCounter += dt;
    if (_grabCounter >= 0.1f) {
      // Subtracting keeps the remainder, so the grabs average one per 0.1 s whatever the step
      // length.
      _grabCounter -= 0.1f;
      chokeCount--;
      Ref<Unit> next = _potentialCharacters.front();
      _potentialCharacters.erase(_potentialCharacters.begin());
      StartChoking(character, next.get());
    }
  }
}

void ForceChokeMovementState::ExitState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics,
                                        float time) {
  if (shiftZPos != 0.0f) {
    Transform* t = character.transform();
    t->SetPosition(t->position() - Vector3::forward * shiftZPos);
  }
  SlowMovementMovementState::ExitState(character, input, physics, time);
  // The launch routine owns the victims and the loop sound from the throw on.
  if (_hasLaunchedGrabbedCharacters && !useHand) return;
  // Stopped before any further strangling starts, which is why that routine is given an empty
  // sound handle.
  _strangleLoopInstance = _strangleLoopInstance.StopAndDestroy();
  // With a duration of 2 and no hand hold, an exit after 1.8 s hurts and drops the victims, one
  // between 1.6 and 1.8 s makes their heads fragile and drops them, and an earlier one strangles
  // on for the time left. A hand hold has to let go at the exit, so it drops them at any time.
  if (time > duration - 0.4f || useHand) {
    Debug::LogDebug("Drop out of air");
    for (const Ref<Unit>& u : _victims->units) {
      CharacterMovement* victim = u ? u->Movement() : nullptr;
      if (!victim) continue;
      if (time > duration - 0.2f) DealChokingDamage(character, damageData.get(), u.get());
      else victim->HeadBecomeFragile();
      victim->TumbleOutOfAir();
    }
    return;
  }
  Debug::LogDebug("strangle a while longer");
  CoroutineUtils::StartCoroutine(ContinueStranglingRoutine(Ref<CharacterMovement>(&character), _victims,
                                                           duration - time, heightOffGround, damageData, nullptr));
}
