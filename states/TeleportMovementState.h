#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "states/CharacterMovementState.h"

class GameObject;
class Health;

// A special move: hover a moment, vanish, and reappear ahead (or just short of the nearest enemy
// ahead), dodging and invulnerable throughout.
class TeleportMovementState : public CharacterMovementState {
  CO_OBJECT(TeleportMovementState, CharacterMovementState)
 public:
  Ref<GameObject> spawnObjectBehind;
  float teleportTime = 0.0f;
  float teleportDistance = 0.0f;
  float slowAmount = 0.0f;
  float raiseFromGround = 0.0f;
  Ref<EffectSoundBank> teleportSound;
  bool teleportParticles = false;
  bool teleportToEnemy = false;
  bool knockAwayEnemies = false;
  Vector3 teleportPoint;

  void Fields(FieldVisitor& v) override;
  void EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics) override;
  void RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
  void ExitState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time) override;
  bool IsDodging() override { return true; }

  // The first spot near `distance` ahead of `com` (at height `arrivalHeight`) where a sphere of 0.5
  // touches no ground: the full distance and a little beyond it first (so a thin wall is passed),
  // then shorter hops, then straight up or down; `com` itself when all are blocked.
  static Vector3 FindFreeSpot(Vector3 com, float arrivalHeight, float distance, int facing);
  // A harmless Force hit on each enemy within `range` of `point`: positive `force` pushes away from
  // the point, negative pulls towards it.
  static void KnockAwayEnemies(CharacterMovement& character, Vector3 point, float range, float force);

 private:
  bool _hasShovedEnemies = false;
  bool _hasTeleported = false;
  // A smelly hero's arrival: stink lines, and the enemies close by are knocked back and disgusted.
  void LeaveSmellCloud(CharacterMovement& character);
};
