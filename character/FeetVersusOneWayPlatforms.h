#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class CharacterInput;
class CharacterMovement;
class Collider;
class Rigidbody;

// One-way platforms stop only the feet. While the character holds down, climbs, jumps upward, rises
// fast or lies tumbled, its feet ignore every platform close by; for a while after that, a platform
// stays ignored until both feet are above its top, so a character never lands halfway through one.
class FeetVersusOneWayPlatforms : public Behaviour {
  CO_OBJECT(FeetVersusOneWayPlatforms, Behaviour)
 public:
  static constexpr float kRadius = 1.75f, kSettleTime = 3.0f, kRisingSpeed = 2.4f, kTumbledUp = 0.1f;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void FixedUpdate() override;

  const std::vector<Ref<Collider>>& IgnoredPlatforms() const { return _ignoredPlatforms; }

 private:
  std::vector<Ref<Collider>> _feetColliders;
  // Entries 0 and 1: the two bodies whose height decides when a platform may hold them again.
  std::vector<Ref<Rigidbody>> _rigidbodies;

  bool IsDropping() const;
  void SetIgnoredColliders(std::vector<Collider*>& newColliders);
  void IgnoreFeet(Collider* platform, bool ignore);

  Ref<CharacterMovement> _character;
  Ref<CharacterInput> _input;
  std::vector<Ref<Collider>> _ignoredPlatforms;
  std::vector<Collider*> newCollidersToIgnore;
  float _lastIgnoredTime = -3.0f;
};
