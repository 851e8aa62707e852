#pragma once
#include <string>

#include "building/ICollectible.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class CharacterMovementState;
class EffectSoundBank;
class GameObject;
class IUsable;
class TextMesh;

// An interaction spot: plays a movement state on the player who uses it, counts its uses and may
// hand the player to a usable prop.
class PlayerMovementTrigger : public Behaviour, public ICollectible {
  CO_OBJECT(PlayerMovementTrigger, Behaviour)
 public:
  std::string textSuffix;
  int digits = 3;

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

  float CollectRange() override { return 1.2f; }
  bool ImmediatelyCollect() override;
  bool ReadyForCollection() override;
  void AddToListOfCollectingCharacters(CharacterMovement*) override {}
  void RemoveFromListOfCollectingCharacters(CharacterMovement*) override {}
  void Collect(CharacterMovement* character) override;

  int TriggerCount() const { return _count; }
  // The count with leading zeros for `digits` (3: 005, 042, 123) and the suffix.
  static std::string CounterText(int count, int digits, const std::string& suffix);

 private:
  Ref<CharacterMovementState> _movementState;
  Ref<GameObject> _pressKeySign;
  bool _repeatable = true;
  bool _forceInterrupt = true;
  bool _automatic = false;
  Ref<TextMesh> _counterText;
  int _count = 0;
  float _pressKeySignTime = -1.0f;
  float _teleportCharacterXDist = 0.0f;
  Ref<GameObject> _activateObject;
  Ref<EffectSoundBank> _triggerSound;
  Ref<GameObject> _usableGameObject;
  IUsable* Usable() const;
};
