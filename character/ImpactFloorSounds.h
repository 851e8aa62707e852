#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class ImpactSoundBank;
class Rigidbody;
class Unit;

// A body part's knock on the floor: soft or hard sounds by speed, and for a character's part a
// bounce and blood on a hard hit. A fragile part (a head after a blast or a throw) also takes
// damage on its first hard floor hit.
class ImpactFloorSounds : public Behaviour {
  CO_OBJECT(ImpactFloorSounds, Behaviour)
 public:
  // How long a part stays fragile, and the least time between two bounces with blood.
  static constexpr float kFragileTime = 2.6f;
  static constexpr float kDustInterval = 0.1f;
  // Long enough ago that the part is not fragile at any game time.
  static constexpr float kNeverFragile = -3.0f;

  void Fields(FieldVisitor& v) override;
  // The soft, hard and damaging impact banks.
  void SetImpactSounds(ImpactSoundBank* soft, ImpactSoundBank* hard, ImpactSoundBank* damaging);
  void BecomeFragile();
  bool IsFragile() const;

  void OnCollisionEnter(const Collision& collision) override;

 protected:
  void Awake() override;

 private:
  Ref<ImpactSoundBank> impactSounds;
  Ref<ImpactSoundBank> impactHardSounds;
  Ref<ImpactSoundBank> impactDamageSounds;
  Ref<Rigidbody> _rigidbody;
  float _lastDustTime = 0.0f;
  Ref<Unit> _unit;
  float _fragileTime = kNeverFragile;
  void HardHit(const Collision& collision, float m, bool fragile);
};
