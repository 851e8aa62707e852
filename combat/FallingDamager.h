#pragma once
#include <optional>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class ImpactSoundBank;
class Unit;

// Hurts a character that lands after a fall from more than maxFallHeight.
class FallingDamager : public Behaviour {
  CO_OBJECT(FallingDamager, Behaviour)
 public:
  float maxFallHeight = 5.0f;

  // What a landing at vertical speed `vy` does: the hit points taken, the upward knock and the
  // impact speed its sounds play with. None for a landing too slow to hurt.
  struct Landing {
    float damage;
    float knock;
    float impactSpeed;
  };
  static std::optional<Landing> LandingAt(float vy, bool hero);

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  float _lastGroundHeight = 0.0f;
  Ref<CharacterMovement> _movement;
  Ref<Unit> _unit;
  Ref<ImpactSoundBank> _fallSounds;
  float _startTime = 0.0f;
  float _upwardKnockForceM = 1.0f;
};
