// Whole-body motion, spins and torso locks.
#include "combat/SendAnimationMessages.h"

void SendAnimationMessages::LiftUp(AnimationMessageData*) { NotBuilt("LiftUp"); }
void SendAnimationMessages::LiftUpShort() { NotBuilt("LiftUpShort"); }
void SendAnimationMessages::JumpForward(AnimationMessageData*) { NotBuilt("JumpForward"); }
void SendAnimationMessages::JumpForwardWithYForce(float) { NotBuilt("JumpForwardWithYForce"); }
void SendAnimationMessages::JumpUp(float) { NotBuilt("JumpUp"); }
void SendAnimationMessages::AddForce123(AnimationMessageData*) { NotBuilt("AddForce123"); }
void SendAnimationMessages::SpinBackwards(AnimationMessageData*) { NotBuilt("SpinBackwards"); }
void SendAnimationMessages::SpinCorkscrew(float) { NotBuilt("SpinCorkscrew"); }
void SendAnimationMessages::LiftUpAndSpin(AnimationMessageData*) { NotBuilt("LiftUpAndSpin"); }
void SendAnimationMessages::LiftUpAndSpinStampKick(AnimationMessageData*) { NotBuilt("LiftUpAndSpinStampKick"); }
void SendAnimationMessages::SpinSpineForward() { NotBuilt("SpinSpineForward"); }
void SendAnimationMessages::SpinHeadForward() { NotBuilt("SpinHeadForward"); }
void SendAnimationMessages::ForceForward(float) { NotBuilt("ForceForward"); }
void SendAnimationMessages::PushHeadForward(AnimationMessageData*) { NotBuilt("PushHeadForward"); }
void SendAnimationMessages::PushSpineForward(float) { NotBuilt("PushSpineForward"); }
void SendAnimationMessages::LockRotation(float) { NotBuilt("LockRotation"); }
void SendAnimationMessages::LockRotationYZ(float) { NotBuilt("LockRotationYZ"); }
void SendAnimationMessages::LockPositionZ(float) { NotBuilt("LockPositionZ"); }
void SendAnimationMessages::LockTorsoHeight(AnimationMessageData*) { NotBuilt("LockTorsoHeight"); }
void SendAnimationMessages::LockTorsoHeight1(AnimationMessageData*) { NotBuilt("LockTorsoHeight1"); }
void SendAnimationMessages::SlowXVelocityForTime(float) { NotBuilt("SlowXVelocityForTime"); }
void SendAnimationMessages::SlowAngularSpeedForTime(AnimationMessageData*) { NotBuilt("SlowAngularSpeedForTime"); }
