/*
 * Hands out the fields of CharacterMovement through static functions that keep no state of their
 * own. Where the return type is a plain reference, a test can assign to the field itself, and no
 * method of the movement runs; the others give a value, a raw pointer or a const reference. The
 * accessors for single states are generated from the movement's own slot lists.
 */
#pragma once
// The driver's private fields for tests: set-ups plant states, bodies and timers, and checks read
// the bookkeeping the game itself never asks for. The driver names this struct its friend.
#include <vector>

#include "character/CharacterMovement.h"

struct DriverAccess {
  using State = Ref<CharacterMovementState>;

  // Every state slot, by the name of its getter.
#define CO_SLOT_ACCESS(name, Name) \
  static State& Name(CharacterMovement* m) { return m->name; }
  // For an entry (foo, Foo) the macro writes `static State& Foo(CharacterMovement* m) { return
  // m->foo; }`. It can only return one State, so the array that sits between the two lists gets
  // its accessor by hand below.
  CO_MOVEMENT_SLOTS_BEFORE_ARRAYS(CO_SLOT_ACCESS)
  CO_MOVEMENT_SLOTS_AFTER_ARRAYS(CO_SLOT_ACCESS)
#undef CO_SLOT_ACCESS
  static std::vector<State>& ExitStunStates(CharacterMovement* m) { return m->exitStunStates; }
  // Stored apart from the vector: pushing two states into ExitStunStates leaves this number as it
  // was.
  static int& ExitStunCount(CharacterMovement* m) { return m->exitStunCount; }
  // Assigning here goes through none of the movement's methods, so it is a planted state and not a
  // state change.
  static State& CurrentMovementState(CharacterMovement* m) { return m->_currentMovementState; }

  static float& StunTime(CharacterMovement* m) { return m->_stunTime; }
  static float TotalStunTime(const CharacterMovement* m) { return m->_totalStunTime; }
  static float StunInvulnerabilityTime(const CharacterMovement* m) { return m->_stunInvulnerabilityTime; }
  static float StunOnDamageTaken(const CharacterMovement* m) { return m->_stunOnDamageTaken; }
  static int& MissedAttacks(CharacterMovement* m) { return m->_missedAttacks; }
  static bool FadingCorpse(const CharacterMovement* m) { return m->_fadingCorpse; }
  static float LastJumpTime(const CharacterMovement* m) { return m->_lastJumpTime; }
  static float JumpSpeed(const CharacterMovement* m) { return m->_jumpSpeed; }
  // A live view of the movement's list, not a snapshot; copy it to compare before and after a
  // frame.
  static const std::vector<Ref<Component>>& NearbyCollectibles(const CharacterMovement* m) {
    return m->nearbyCollectibles;
  }

  // Bodies, colliders, hit volumes and parts a small fixture stands in for.
  static std::vector<Ref<Rigidbody>>& AllRigidbodies(CharacterMovement* m) { return m->_allRigidbodies; }
  static Ref<Rigidbody>& Torso(CharacterMovement* m) { return m->_rigidbody; }
  static Ref<Rigidbody>& Head(CharacterMovement* m) { return m->_head; }
  static Ref<Transform>& LeftFistEnd(CharacterMovement* m) { return m->_leftFistEnd; }
  static Ref<Transform>& RightFistEnd(CharacterMovement* m) { return m->_rightFistEnd; }
  static const std::vector<Ref<Collider>>& LeftLegColliders(const CharacterMovement* m) { return m->c_leftLeg; }
  static const std::vector<Ref<Collider>>& RightLegColliders(const CharacterMovement* m) { return m->c_rightLeg; }
  static CollisionDamager* LeftFistDamager(const CharacterMovement* m) { return m->_leftFistDamager.get(); }
  static CollisionDamager* RightFistDamager(const CharacterMovement* m) { return m->_rightFistDamager.get(); }
  static CollisionDamager* LeftFootDamager(const CharacterMovement* m) { return m->_leftFootDamager.get(); }
  static CollisionDamager* RightFootDamager(const CharacterMovement* m) { return m->_rightFootDamager.get(); }
  static CollisionDamager* HeadDamager(const CharacterMovement* m) { return m->_headDamager.get(); }
  static Ref<HandGrabber>& LeftHandGrabber(CharacterMovement* m) { return m->_leftHandGrabber; }
  static Ref<CharacterInput>& Input(CharacterMovement* m) { return m->_input; }
  static Ref<CharacterPhysics>& Physics(CharacterMovement* m) { return m->_physics; }
  // The leading :: keeps naming the global type even if a generated slot accessor has the same
  // name.
  static Ref<::RollingBall>& Ball(CharacterMovement* m) { return m->rollingBall; }
};
