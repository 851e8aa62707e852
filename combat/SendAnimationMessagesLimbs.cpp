// Leg and arm pushes: a limb lunges for a fraction of a second so the body, which otherwise only
// follows the animation, really kicks, steps and punches.
#include "character/AddTorqueForTime.h"
#include "character/CharacterMovement.h"
#include "combat/AnimationMessageData.h"
#include "combat/SendAnimationMessages.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace {
constexpr int kX = AddTorqueForTime::kAxisX;
// Where the leg and arm pushes act, in the part's own frame.
constexpr Vector3 kUpper{0.0f, 0.3f, 0.0f};
constexpr Vector3 kLower{0.0f, -0.3f, 0.0f};
constexpr Vector3 kKnee{0.0f, 0.5f, 0.0f};
constexpr Vector3 kAnkle{0.0f, -0.5f, 0.0f};
}  // namespace

void SendAnimationMessages::KickLeftLegForward() {
  if (CharacterMovement* m = Character())
    TimedPush(m->LeftLeg(), KickDirection() * 45.0f * _walkForcesM, kUpper, 0.14f);
}

void SendAnimationMessages::KickRightLegForward() {
  if (CharacterMovement* m = Character())
    TimedPush(m->RightLeg(), KickDirection() * 45.0f * _walkForcesM, kUpper, 0.14f);
}

void SendAnimationMessages::KickLeftLegForwardAndUp() {
  if (CharacterMovement* m = Character())
    TimedPush(m->LeftLeg(), (KickDirection() + Vector3::up) * 40.0f * _walkForcesM, kUpper, 0.16f);
}

void SendAnimationMessages::KickRightLegForwardAndUp() {
  if (CharacterMovement* m = Character())
    TimedPush(m->RightLeg(), (KickDirection() + Vector3::up) * 40.0f * _walkForcesM, kUpper, 0.16f);
}

void SendAnimationMessages::PullLeftLegForward() {
  CharacterMovement* m = Character();
  if (!m) return;
  const Vector3 forward = Vector3::right * F();
  VelocityKick(forward * 6.0f);
  TimedPush(m->Torso(), Vector3::up * 25.0f, Vector3::zero, 0.44f);
  // A couple on the shin: forward at the knee, back at the ankle.
  TimedPush(m->LeftLeg(), forward * 45.0f, kKnee, 0.44f);
  TimedPush(m->LeftLeg(), forward * -13.0f, kAnkle, 0.44f);
}

void SendAnimationMessages::PowerKickLeftLegForward() {
  CharacterMovement* m = Character();
  if (!m) return;
  const Vector3 forward = Vector3::right * F();
  VelocityKick(Vector3::up * 4.0f + forward * 4.0f);
  TimedPush(m->LeftLeg(), forward * 15.0f, kKnee, 0.44f);
}

void SendAnimationMessages::KickLegUp(Rigidbody* leg) {
  TimedTorque(leg, kX, -17.0f, 0.14f);
  TimedPush(leg, Vector3::up * 30.0f * _walkForcesM, kLower, 0.14f);
}

void SendAnimationMessages::KickLeftLegUp() {
  if (CharacterMovement* m = Character()) KickLegUp(m->LeftLeg());
}

void SendAnimationMessages::KickRightLegUp() {
  if (CharacterMovement* m = Character()) KickLegUp(m->RightLeg());
}

void SendAnimationMessages::Step(Rigidbody* leg, float pushTime, float torque, float torqueTime) {
  // Three independent effects on the shin that overlap in time.
  TimedPush(leg, Vector3::right * F() * 45.0f * _walkForcesM, kUpper, pushTime);
  TimedTorque(leg, kX, torque, torqueTime);
  TimedPush(leg, Vector3::up * 30.0f * _walkForcesM, kLower, pushTime);
}

void SendAnimationMessages::StepLeftLegSlow() {
  if (CharacterMovement* m = Character()) Step(m->LeftLeg(), 0.3f, -12.0f, 0.2f);
}

void SendAnimationMessages::StepRightLegSlow() {
  if (CharacterMovement* m = Character()) Step(m->RightLeg(), 0.3f, -12.0f, 0.2f);
}

void SendAnimationMessages::StepLeftLeg(float forceDuration) {
  if (CharacterMovement* m = Character()) Step(m->LeftLeg(), forceDuration, -17.0f, forceDuration * 0.66f);
}

void SendAnimationMessages::StepRightLeg(float forceDuration) {
  if (CharacterMovement* m = Character()) Step(m->RightLeg(), forceDuration, -17.0f, forceDuration * 0.66f);
}

void SendAnimationMessages::PushLeg(Rigidbody* leg, const AnimationMessageData* data) {
  if (!data || !leg) return;
  if (data->speed != 0.0f) TimedTorque(leg, kX, data->speed, data->time);
  TimedPush(leg, Mirror(data->force) * _walkForcesM, kLower, data->time);
  // The change acts beside the shin, up and ahead of its centre, so it mainly moves the shin and
  // turns it forward (a point near the world's origin would wrench the whole leg).
  const Vector3 lever = leg->transform()->TransformDirection(Vector3(0, 1, 1)) * 0.6f;
  leg->AddForceAtPosition(Mirror(data->instantForce), leg->worldCenterOfMass() + lever, ForceMode::VelocityChange);
}

void SendAnimationMessages::PushLeftLeg(AnimationMessageData* data) {
  if (CharacterMovement* m = Character()) PushLeg(m->LeftLeg(), data);
}

void SendAnimationMessages::PushRightLeg(AnimationMessageData* data) {
  if (CharacterMovement* m = Character()) PushLeg(m->RightLeg(), data);
}

void SendAnimationMessages::FrontFootForward() {
  if (F() > 0.0f) KickLeftLegUp();
  else KickRightLegUp();
}

void SendAnimationMessages::LeftFootStep() {}
void SendAnimationMessages::RightFootStep() {}

void SendAnimationMessages::Punch(Rigidbody* hand, const AnimationMessageData* data, float lift) {
  CharacterMovement* m = Character();
  if (!m || !data) return;
  if (hand) hand->SetVelocity(hand->velocity() + Mirror(data->instantForce));
  TimedPush(hand, Vector3::right * F() * data->force.x + Vector3::up * lift, kUpper, 0.2f);
  TimedPush(m->Torso(), Vector3::up * data->force.y, kUpper, 0.12f);
}

void SendAnimationMessages::PunchLeftHand(AnimationMessageData* data) {
  if (CharacterMovement* m = Character(); m && data) Punch(m->LeftHand(), data, data->force.y);
}

// The right fist rises by the unit up vector only, as its clips were tuned to.
void SendAnimationMessages::PunchRightHand(AnimationMessageData* data) {
  if (CharacterMovement* m = Character()) Punch(m->RightHand(), data, 1.0f);
}

// Raises the right arm, as PushRightHandUp does: the clips that use it were tuned to that.
void SendAnimationMessages::PushLeftHandUp(AnimationMessageData* data) {
  CharacterMovement* m = Character();
  if (!m) return;
  TimedPush(m->RightHand(), Vector3::up * 150.0f, kUpper, 0.2f);
  if (!data) return;
  LogInstantForce(*data);
  VelocityKick(Mirror(data->instantForce));
  TimedPush(m->Torso(), Mirror(data->force), Vector3::up, data->time);
}

void SendAnimationMessages::PushRightHandUp(AnimationMessageData*) {
  if (CharacterMovement* m = Character()) TimedPush(m->RightHand(), Vector3::up * 150.0f, kUpper, 0.2f);
}

void SendAnimationMessages::HaymakerLeftHand() {
  CharacterMovement* m = Character();
  if (!m) return;
  VelocityKick(Vector3::up * 3.0f + Vector3::right * F() * 2.0f);
  TimedPush(m->LeftHand(), Vector3::right * F() * 50.0f, kUpper, 0.2f);
}

void SendAnimationMessages::PushHandsDown() {
  CharacterMovement* m = Character();
  if (!m) return;
  const Vector3 push = Vector3::down * 100.0f + Vector3::right * F() * 40.0f;
  TimedPush(m->LeftHand(), push, kUpper, 0.2f);
  TimedPush(m->RightHand(), push, kUpper, 0.2f);
}

void SendAnimationMessages::PushHandsForward() {
  CharacterMovement* m = Character();
  if (!m) return;
  const Vector3 push = Vector3::right * F() * 90.0f;
  TimedPush(m->LeftHand(), push, kUpper, 0.15f);
  TimedPush(m->RightHand(), push, kUpper, 0.15f);
}
