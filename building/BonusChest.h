#pragma once
#include "building/IUsable.h"
#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Behaviour.h"

class ConfigurableJoint;
class GameObject;
class Light;
class Rigidbody;

// An ordinary-looking office object that, about one time in ten, turns out to be a chest the
// player can open: the lid swings up and a light fades in.
class BonusChest : public Behaviour, public IUsable {
  CO_OBJECT(BonusChest, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

  void Use(CharacterMovement* character) override;
  bool CanUse() override { return !_hasOpened; }

  bool IsChest() const { return _isChest; }
  bool HasOpened() const { return _hasOpened; }
  // Shared by every chest for the life of the process: -1 until the first chest draws its start.
  static float PseudoRandomCount() { return _pseudoRandomCount; }
  static void SetPseudoRandomCount(float count) { _pseudoRandomCount = count; }
  static void ResetStatics();
  // Adds `chance` to the shared count; true (and 1 taken off) when it reaches 1.
  static bool NextIsChest(float chance);

 private:
  float _chanceOfExisting = 0.1f;
  static inline float _pseudoRandomCount = -1.0f;
  bool _testTrigger = false;
  Ref<ConfigurableJoint> _joint;
  Quaternion _targetRotation = Quaternion::identity;
  Ref<Light> _light;
  Ref<Rigidbody> _mainRigidbody;
  float _lightIntensity = 0.0f;
  Ref<GameObject> _triggerObject;
  float _counter = 0.0f;
  bool _hasOpened = false;
  bool _isChest = false;

  void OpenChest();
};
