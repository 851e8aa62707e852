#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "sound/EffectSoundInstance.h"
#include "sound/SoundHandle.h"

class CharacterMovement;
class CharacterMovementState;
class EffectSoundBank;
class Rigidbody;

// A window-washing cradle that comes down past the windows once the hero is near, throws its
// riders in through the window and rises away.
class WindowWashingPlatform : public Behaviour {
  CO_OBJECT(WindowWashingPlatform, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;

  bool IsActivated() const { return _isActivated; }
  bool HasFinishedLowering() const { return _hasFinishedLowering; }
  bool HasLaunchedEnemies() const { return _hasLaunchedEnemies; }

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  void HoldStill(float dt);
  void LaunchRiders();
  void Loop(EffectSoundBank* bank, float volume);
  void StopLoop();
  static void SwitchOffScreenComponents(CharacterMovement* rider, bool on);

  Ref<Rigidbody> _rigidbody;
  std::vector<Ref<CharacterMovement>> _enemies;
  float _delay = 1.0f;
  float _lowerSpeed = -3.0f;
  float _raiseSpeed = 6.0f;
  Ref<CharacterMovementState> _jumpInState;
  Vector3 _jumpVelocity = Vector3(0, 1, 0);
  Ref<EffectSoundBank> _lowerSound, _ascendSound, _stopSound;
  SoundHandle<EffectSoundInstance> _effectSoundInstance;
  bool _isActivated = false;
  int _activateFloorOffset = -1;
  float _lowerYTarget = -20.0f;
  bool _hasFinishedLowering = false;
  bool _hasLaunchedEnemies = false;
  float _movementVolume = 0.0f;
  // Past the hold after the launch: rising away.
  bool _rising = false;
};
