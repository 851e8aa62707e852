/*
 * Runs a platform through fixed stages in FixedUpdate: wait above, lower, hold, launch the riders,
 * hold again, then rise and destroy itself. The flags are tested in that order, and each stage
 * before the rise returns early, so one stage runs per physics step. _delay times both holds, and
 * _movementVolume drives the sound as well as the length of the rise. Start prepares all this by
 * recording the stop height and lifting the platform.
 */
#include "building/WindowWashingPlatform.h"

#include <algorithm>
#include <cmath>

#include "character/CharacterMovement.h"
#include "character/FreezeCharacterOffScreen.h"
#include "character/KillOutOfScreen.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(WindowWashingPlatform, Behaviour) {}

namespace {
// Covers a fraction of the remaining way rather than a fixed distance. The clamp makes a large
// step end at the goal instead of beyond it.
Vector3 Towards(Vector3 from, Vector3 to, float fraction) { return from + (to - from) * Mathf::Clamp01(fraction); }
}  // namespace

void WindowWashingPlatform::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_enemies", _enemies);
  v.Field("_delay", _delay);
  v.Field("_lowerSpeed", _lowerSpeed);
  v.Field("_raiseSpeed", _raiseSpeed);
  v.Field("_jumpInState", _jumpInState);
  v.Field("_jumpVelocity", _jumpVelocity);
  v.Field("_lowerSound", _lowerSound);
  v.Field("_ascendSound", _ascendSound);
  v.Field("_stopSound", _stopSound);
  v.Field("_activateFloorOffset", _activateFloorOffset);
}

void WindowWashingPlatform::SwitchOffScreenComponents(CharacterMovement* rider, bool on) {
  if (!rider) return;
  if (auto* kill = rider->GetComponent<KillOutOfScreen>()) kill->SetEnabled(on);
  if (auto* freeze = rider->GetComponent<FreezeCharacterOffScreen>()) freeze->SetEnabled(on);
}

void WindowWashingPlatform::Awake() {
  // These stay off for the whole ride; LaunchRiders turns them on again for each living rider.
  for (const Ref<CharacterMovement>& rider : _enemies) SwitchOffScreenComponents(rider.get(), false);
}

void WindowWashingPlatform::Start() {
  _rigidbody = Ref<Rigidbody>(GetComponentInChildren<Rigidbody>());
  // Kinematic until activation, so gravity does not pull the waiting platform down.
  if (Rigidbody* body = _rigidbody.get()) body->SetIsKinematic(true);
  // The placed height is where the platform will stop, so it must be read before the lift of 10
  // units on the next line.
  _lowerYTarget = transform()->position().y;
  transform()->SetPosition(transform()->position() + Vector3(0.0f, 10.0f, 0.0f));
  // Faces the riders toward x = 0: a platform at x = 12 gives -1, one at x = -12 gives 1.
  const int facing = static_cast<int>(-Mathf::Sign(transform()->position().x));
  for (const Ref<CharacterMovement>& rider : _enemies)
    if (rider) rider->ForceFacingDirection(facing);
}

void WindowWashingPlatform::Loop(EffectSoundBank* bank, float volume) {
  // Ends the previous loop first, since the handle holds one instance and the old one could no
  // longer be stopped through it.
  StopLoop();
  _effectSoundInstance = EffectSoundBankExtenstions::Play(bank, transform());
  if (EffectSoundInstance* s = _effectSoundInstance.get()) {
    s->SetLooping(true);
    s->SetVolumeMultiplier(volume);
  }
}

void WindowWashingPlatform::StopLoop() {
  if (EffectSoundInstance* s = _effectSoundInstance.get()) s->StopAndDestroy();
  _effectSoundInstance = nullptr;
}

void WindowWashingPlatform::FixedUpdate() {
  Rigidbody* body = _rigidbody.get();
  if (!body) return;
  const float dt = Time::fixedDeltaTime();
  if (!_isActivated) {
    auto* units = UnitManager::Instance();
    const Unit* highest = units ? units->GetHighestHero() : nullptr;
    // A floor is 4 units high. A stop height of 8 gives 8.1 * 0.25 = 2.025, so floor 2, and the
    // 0.1 keeps a height of 7.95 on that floor too. With an offset of -1 the platform then starts
    // once the highest hero is on floor 1.
    const int floor = static_cast<int>(std::floor((_lowerYTarget + 0.1f) * 0.25f));
    if (highest && highest->Floor() >= floor + _activateFloorOffset) {
      body->SetIsKinematic(false);
      _isActivated = true;
      Loop(_lowerSound.get(), 0.0f);
    }
    return;
  }
  if (!_hasFinishedLowering) {
    if (body->position().y > _lowerYTarget) {
      // _lowerSpeed is negative for downward movement. The velocity eases toward it, closing 14%
      // of the gap in a 0.02 s step.
      body->SetVelocity(Towards(body->velocity(), Vector3(0.0f, _lowerSpeed, 0.0f), dt * 7.0f));
      _movementVolume = Mathf::Clamp01(_movementVolume + 0.6f * dt);
      if (EffectSoundInstance* s = _effectSoundInstance.get()) s->SetVolumeMultiplier(_movementVolume);
    } else {
      EffectSoundBankExtenstions::Play(_stopSound.get(), transform()->position());
      _hasFinishedLowering = true;
      // Takes off part of the speed at once; HoldStill brakes the rest and pulls the platform back
      // to its stop height.
      body->SetVelocity(body->velocity() * 0.6f);
      StopLoop();
    }
    return;
  }
  if (!_hasLaunchedEnemies) {
    HoldStill(dt);
    _delay -= dt;
    if (_delay <= 0.0f) LaunchRiders();
    return;
  }
  if (!_rising) {
    HoldStill(dt);
    _delay -= dt;
    if (_delay <= 0.0f) {
      _rising = true;
      Loop(_ascendSound.get(), 1.0f);
      // Starting above 1 makes this a timer as well: it falls by 0.7 a second, so the sound stays
      // at full volume for about 0.7 s and the platform is destroyed after about 2.1 s.
      _movementVolume = 1.5f;
    }
    return;
  }
  body->SetVelocity(Towards(body->velocity(), Vector3(0.0f, _raiseSpeed, 0.0f), dt * 12.0f));
  _movementVolume = std::clamp(_movementVolume - 0.7f * dt, 0.0f, 2.0f);
  if (EffectSoundInstance* s = _effectSoundInstance.get()) s->SetVolumeMultiplier(Mathf::Clamp01(_movementVolume));
  if (_movementVolume <= 0.0f) {
    StopLoop();
    Object::Destroy(gameObject());
  }
}

// Brakes the body, then steers it by a velocity proportional to the height error: 0.1 below the
// stop height asks for 1 unit per second upward. The body must exist, which FixedUpdate checks
// before calling.
void WindowWashingPlatform::HoldStill(float dt) {
  Rigidbody* body = _rigidbody.get();
  body->SetVelocity(body->velocity() * (1.0f - 3.0f * dt));
  body->SetVelocity(
      Towards(body->velocity(), Vector3(0.0f, (_lowerYTarget - body->position().y) * 10.0f, 0.0f), dt * 22.0f));
}

void WindowWashingPlatform::LaunchRiders() {
  _hasLaunchedEnemies = true;
  const int facing = static_cast<int>(-Mathf::Sign(transform()->position().x));
  for (const Ref<CharacterMovement>& r : _enemies) {
    CharacterMovement* rider = r.get();
    // A rider that died on the way stays where it fell.
    if (!rider || !rider->IsAlive()) continue;
    SwitchOffScreenComponents(rider, true);
    rider->ForceFacingDirection(facing);
    if (CharacterMovementState* jump = _jumpInState.get()) rider->PlayMovementState(jump, true);
    rider->AddVelocityToAllBodies(_jumpVelocity);
    // Moved out from under the platform, whose game object is destroyed after the rise and would
    // take its children with it.
    rider->transform()->SetParent(transform()->parent(), true);
  }
  // Reuses the spent timer for the second hold, so the platform waits three seconds before it
  // rises.
  _delay = 3.0f;
}
