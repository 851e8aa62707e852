#pragma once
#include "building/IdleType.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class CharacterMovementState;
class OfficeChair;
class WaitUntilPlayerArrives;

// Starts a placed character in a pose: idle workers sit at desks, sleep, stand or dance (poses from
// the scene's state list) until the hero arrives; a spawned or thrown body plays its set state. The
// pose is played once, not forced, and turns the character to a set facing.
class PlayAnimation : public Behaviour {
  CO_OBJECT(PlayAnimation, Behaviour)
 public:
  // -1 or +1; 0 leaves the character's facing as it is.
  int forceFacingDirection = 0;
  Ref<OfficeChair> officeChair;
  IdleType idleType = IdleType::None;

  void Fields(FieldVisitor& v) override;
  void Setup(CharacterMovementState* state);
  bool HasPlayed() const { return _hasPlayed; }
  bool HasSeated() const { return _hasSeated; }

  void Start() override;
  void Update() override;

 private:
  CharacterMovementState* Pose();
  void Sit(OfficeChair* chair);

  Ref<CharacterMovementState> _movementState;
  bool _observeWaitingUntilPlayerHasArrived = true;
  bool _hasPlayed = false;
  Ref<WaitUntilPlayerArrives> _wait;
  bool _hasSeated = false;
};
