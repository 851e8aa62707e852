// Whole-body motion, spins and torso locks: jumps and lifts for aerial attacks, spins for kicks and
// flips, head and spine lunges, the torso constraints that keep a move in the play plane, and the
// damping of the torso's slide and spin.
#include <string>

#include "character/AddTorqueForTime.h"
#include "character/CharacterMovement.h"
#include "character/LockTorsoHeight.h"
#include "character/SlowAngularVelocityForTime.h"
#include "character/SlowXForTime.h"
#include "combat/AnimationMessageData.h"
#include "combat/SendAnimationMessages.h"
#include "engine/base/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace {
// Turns animation events into motion of the character's own torso, head and spine. The usual
// pattern is a velocity kick that acts at once, followed by a push or torque that lasts for the
// authored time, with authored vectors mirrored to the facing first. Some moves also set the
// torso's constraints, and whether that happens before or after the check for missing data differs
// between handlers. The handlers hold no state of their own; lasting effects are handed to the
// timed helpers and components.
constexpr int kX = AddTorqueForTime::kAxisX;
constexpr int kY = AddTorqueForTime::kAxisY;
constexpr RigidbodyConstraints kZLock = RigidbodyConstraints::FreezePositionZ;
// Leaves only the turn about y free, so the torso can face about but not pitch or roll.
constexpr RigidbodyConstraints kUprightLock = RigidbodyConstraints::FreezePositionZ |
                                              RigidbodyConstraints::FreezeRotationX |
                                              RigidbodyConstraints::FreezeRotationZ;
// Leaves only the turn about x free, the axis of the forward and backward flips below.
constexpr RigidbodyConstraints kYawLock = RigidbodyConstraints::FreezePositionZ |
                                          RigidbodyConstraints::FreezeRotationY | RigidbodyConstraints::FreezeRotationZ;

// Lets the slowing handlers name a body part that may be missing without dereferencing null.
GameObject* ObjectOf(Rigidbody* body) { return body ? body->gameObject() : nullptr; }
}  // namespace

void SendAnimationMessages::LiftUp(AnimationMessageData* messageData) {
  CharacterMovement* m = Character();
  if (!m) return;
  if (!messageData) {
    Debug::LogError("No message data " + RunningStateName());
    return;
  }
  // The kick gives the take-off speed at once and the push then carries the lift on. No constraint
  // is set here, unlike in JumpForward.
  VelocityKick(Mirror(messageData->instantForce));
  TimedPush(m->Torso(), Mirror(messageData->force), messageData->offset, messageData->time);
}

void SendAnimationMessages::LiftUpShort() {
  CharacterMovement* m = Character();
  if (!m) return;
  VelocityKick(Vector3::up * 7.0f);
  TimedPush(m->Torso(), Vector3::up * 75.0f, Vector3::up, 0.34f);
}

void SendAnimationMessages::JumpForward(AnimationMessageData* data) {
  CharacterMovement* m = Character();
  if (!m) return;
  // Set before the data check, so a move without data still keeps the torso in the play plane
  // although it does not jump.
  SetTorsoConstraints(kZLock);
  if (!data) {
    Debug::LogError("No data for move " + RunningStateName());
    return;
  }
  LogInstantForce(*data);
  VelocityKick(Mirror(data->instantForce));
  TimedPush(m->Torso(), Mirror(data->force), Vector3::up, data->time);
}

// Only the height is authored; the forward part is fixed at 4. A ySpeed of 1.5 facing -x gives -4
// along x and 6 up.
void SendAnimationMessages::JumpForwardWithYForce(float ySpeed) {
  VelocityKick(Vector3::right * F() * 4.0f + Vector3::up * ySpeed * 4.0f);
}

void SendAnimationMessages::JumpUp(float velocity) { VelocityKick(Vector3::up * velocity); }

// The same kick and push as JumpForward, but it leaves the constraints alone and ignores missing
// data without an error line.
void SendAnimationMessages::AddForce123(AnimationMessageData* data) {
  CharacterMovement* m = Character();
  if (!m || !data) return;
  LogInstantForce(*data);
  VelocityKick(Mirror(data->instantForce));
  TimedPush(m->Torso(), Mirror(data->force), Vector3::up, data->time);
}

void SendAnimationMessages::SpinBackwards(AnimationMessageData* messageData) {
  CharacterMovement* m = Character();
  if (!m) return;
  if (!messageData) {
    // A default flip, without the plane lock.
    Debug::LogError("Spin backwards " + RunningStateName());
    TimedTorque(m->Torso(), kX, -10.0f, 0.2f);
    return;
  }
  SetTorsoConstraints(kZLock);
  // The data's speed serves as the torque, so its sign picks the direction of the flip; the
  // default above uses a negative one.
  TimedTorque(m->Torso(), kX, messageData->speed, messageData->time);
}

void SendAnimationMessages::SpinCorkscrew(float force) {
  CharacterMovement* m = Character();
  Rigidbody* torso = m ? m->Torso() : nullptr;
  if (!torso) return;
  // Starts the spin at once with half the strength, then the timed torque keeps it going. A force
  // of 40 gives an impulse of 20 and then a torque of 40 for 0.3 seconds.
  torso->AddRelativeTorque(Vector3(0.0f, force * 0.5f, 0.0f), ForceMode::Impulse);
  TimedTorque(torso, kY, force, 0.3f);
}

// Shared by the two handlers below. The plane lock comes between the error line and the return, so
// a locking move without data still locks the torso and does nothing more.
void SendAnimationMessages::LiftAndSpin(AnimationMessageData* messageData, bool zLock, bool spin) {
  CharacterMovement* m = Character();
  if (!m) return;
  if (!messageData) Debug::LogError("Missing messagedata " + RunningStateName());
  if (zLock) SetTorsoConstraints(kZLock);
  if (!messageData) return;
  const Vector3 force = Mirror(messageData->force);
  const float time = messageData->time;
  VelocityKick(Mirror(messageData->instantForce));
  TimedPush(m->Torso(), force, Vector3::up, time);
  if (spin) TimedTorque(m->Torso(), kY, messageData->speed, time);
  if (messageData->specialEffect) {
    // A couple: the head pushed one way at its top, the torso the other way at its bottom.
    TimedPush(m->Head(), force, Vector3::up, time);
    // With force (10, 5, 0) facing -x, the first push is (-10, 5, 0) and this one is (10, 5, 0).
    // On the torso the x parts oppose each other at top and bottom and so turn it, while the two
    // lifts add up.
    const Vector3 back(messageData->force.x * -F(), messageData->force.y, messageData->force.z);
    TimedPush(m->Torso(), back, Vector3::down, time);
  }
}

void SendAnimationMessages::LiftUpAndSpin(AnimationMessageData* messageData) { LiftAndSpin(messageData, true, true); }

// Adds no plane lock and no y torque, and does not read the data's speed; any turning comes from
// the special effect's opposed pushes.
void SendAnimationMessages::LiftUpAndSpinStampKick(AnimationMessageData* messageData) {
  LiftAndSpin(messageData, false, false);
}

void SendAnimationMessages::SpinSpineForward() {
  if (CharacterMovement* m = Character()) TimedTorque(m->Torso(), kX, 167.0f, 0.14f);
}

// Turns the torso, not the head: the clips were tuned to that.
void SendAnimationMessages::SpinHeadForward() {
  if (CharacterMovement* m = Character()) TimedTorque(m->Torso(), kX, 67.0f, 0.14f);
}

void SendAnimationMessages::ForceForward(float t) {
  if (CharacterMovement* m = Character()) SinglePush(m->Torso(), Vector3(F() * t * 3.0f, 0.0f, 0.0f), 0.15f);
}

void SendAnimationMessages::PushHeadForward(AnimationMessageData* messageData) {
  CharacterMovement* m = Character();
  if (!m) return;
  if (!messageData) {
    Debug::LogDebug("Push head forward  .... no data" + RunningStateName());
    SinglePush(m->Head(), Vector3::right * F() * 100.0f, 0.15f);
    return;
  }
  // The whole change is the data's force, spread over its time; a time of none delivers it in one
  // step rather than dividing by zero.
  const float time = messageData->time > 0.0f ? messageData->time : Time::fixedDeltaTime();
  // Force times duration stays what was authored: 30 over 0.2 seconds pushes with 150 for 0.2
  // seconds. A shorter time means a harder shove, not a weaker one.
  SinglePush(m->Head(), Mirror(messageData->force) / time, time);
}

// The push grows from the torso through Spine1 to Spine2, so the body bends into the lunge instead
// of sliding as one piece. A force of 10 gives 30, 50 and 80.
void SendAnimationMessages::PushSpineForward(float force) {
  CharacterMovement* m = Character();
  if (!m) return;
  const float f = F() * force;
  SinglePush(m->Torso(), Vector3(f * 3.0f, 0.0f, 0.0f), 0.15f);
  SinglePush(m->Spine1(), Vector3(f * 5.0f, 0.0f, 0.0f), 0.15f);
  SinglePush(m->Spine2(), Vector3(f * 8.0f, 0.0f, 0.0f), 0.15f);
}

// The event's number is ignored here and in the next two handlers, so nothing in them times the
// lock or lifts it.
void SendAnimationMessages::LockRotation(float) { SetTorsoConstraints(kUprightLock); }

void SendAnimationMessages::LockRotationYZ(float) { SetTorsoConstraints(kYawLock); }

void SendAnimationMessages::LockPositionZ(float) { SetTorsoConstraints(kZLock); }

void SendAnimationMessages::LockTorsoHeight(AnimationMessageData* messageData) {
  CharacterMovement* m = Character();
  if (!m) return;
  if (!messageData) {
    Debug::LogError("No message data " + RunningStateName());
    return;
  }
  if (auto* lock = m->GetLockTorsoHeight()) lock->LockForTime(*messageData);
  else MissingTarget("LockTorsoHeight", "LockTorsoHeight");
}

void SendAnimationMessages::LockTorsoHeight1(AnimationMessageData*) {}

void SendAnimationMessages::SlowXVelocityForTime(float time) {
  CharacterMovement* m = Character();
  if (!m) return;
  // The strength falls from the torso to Spine2, so the torso's slide is damped hardest.
  SlowXForTime::Slow(ObjectOf(m->Torso()), time, 15.0f);
  SlowXForTime::Slow(ObjectOf(m->Spine1()), time, 12.0f);
  SlowXForTime::Slow(ObjectOf(m->Spine2()), time, 9.0f);
}

void SendAnimationMessages::SlowAngularSpeedForTime(AnimationMessageData* data) {
  CharacterMovement* m = Character();
  if (!m || !data) return;
  // The multiplier scales all three strengths and keeps their ratio: 0.5 gives 30, 16 and 11. The
  // duration is the same for each part.
  SlowAngularVelocityForTime::Slow(ObjectOf(m->Torso()), data->time, data->multiplier * 60.0f);
  SlowAngularVelocityForTime::Slow(ObjectOf(m->Spine1()), data->time, data->multiplier * 32.0f);
  SlowAngularVelocityForTime::Slow(ObjectOf(m->Spine2()), data->time, data->multiplier * 22.0f);
}
