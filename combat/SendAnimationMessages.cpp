/*
 * Turns named animation events into pushes, spins, sounds and other actions on the character that
 * owns the animated object. AnimationHandlers supplies the table from event name to member
 * function, and Start finds the character and its talking head, which the helpers then use. Those
 * helpers settle the direction from the character's facing and pass timed forces and torques on to
 * the bodies. Absent parts are tolerated: a null character or body makes a helper do nothing or
 * return a neutral value. The warning helpers report a missing part by handler name.
 */
#include "combat/SendAnimationMessages.h"

#include <cstdio>
#include <string>
#include <unordered_map>

#include "character/AddForceForTime.h"
#include "character/AddTorqueForTime.h"
#include "character/CharacterMovement.h"
#include "combat/AnimationMessageData.h"
#include "combat/AnimationMessageForcesData.h"
#include "combat/AnimationMessageSpeachData.h"
#include "combat/TalkingHead.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(SendAnimationMessages, AnimationEventReceiver) {}

void SendAnimationMessages::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_walkForcesM", _walkForcesM);
}

void SendAnimationMessages::Start() {
  // The character is looked for from this object upwards and the talking head from the character
  // downwards, so the head need not be below this object. The true argument takes inactive objects
  // into the search. Either reference may stay null, and without a character the head is not
  // looked for at all.
  _movement = Ref<CharacterMovement>(GetComponentInParent<CharacterMovement>(true));
  if (CharacterMovement* m = _movement.get())
    _talkingHead = Ref<TalkingHead>(m->GetComponentInChildren<TalkingHead>(true));
}

// clang-format off
const AnimationHandlerTable& SendAnimationMessages::AnimationHandlers() const {
  using S = SendAnimationMessages;
  // Built on the first call and then shared by all instances, which works because the entries are
  // member function pointers and hold no object. The names are looked up as text, so renaming a
  // method is harmless but changing its string cuts off the clips that send it. A handler with
  // overloads needs a cast to choose the one to register.
  static const AnimationHandlerTable table = AnimationHandlerTable()
      // Leg and arm pushes.
      .Add("KickLeftLegForward", &S::KickLeftLegForward)
      .Add("KickRightLegForward", &S::KickRightLegForward)
      .Add("KickLeftLegForwardAndUp", &S::KickLeftLegForwardAndUp)
      .Add("KickRightLegForwardAndUp", &S::KickRightLegForwardAndUp)
      .Add("PullLeftLegForward", &S::PullLeftLegForward)
      .Add("PowerKickLeftLegForward", &S::PowerKickLeftLegForward)
      .Add("KickLeftLegUp", &S::KickLeftLegUp)
      .Add("KickRightLegUp", &S::KickRightLegUp)
      .Add("StepLeftLegSlow", &S::StepLeftLegSlow)
      .Add("StepRightLegSlow", &S::StepRightLegSlow)
      .Add("StepLeftLeg", &S::StepLeftLeg)
      .Add("StepRightLeg", &S::StepRightLeg)
      .Add("PushLeftLeg", &S::PushLeftLeg)
      .Add("PushRightLeg", &S::PushRightLeg)
      .Add("FrontFootForward", &S::FrontFootForward)
      .Add("LeftFootStep", &S::LeftFootStep)
      .Add("RightFootStep", &S::RightFootStep)
      .Add("PunchLeftHand", &S::PunchLeftHand)
      .Add("PunchRightHand", &S::PunchRightHand)
      .Add("PushLeftHandUp", &S::PushLeftHandUp)
      .Add("PushRightHandUp", &S::PushRightHandUp)
      .Add("HaymakerLeftHand", &S::HaymakerLeftHand)
      .Add("PushHandsDown", &S::PushHandsDown)
      .Add("PushHandsForward", &S::PushHandsForward)
      // Whole-body motion, spins and torso locks.
      .Add("LiftUp", &S::LiftUp)
      .Add("LiftUpShort", &S::LiftUpShort)
      .Add("JumpForward", &S::JumpForward)
      .Add("JumpForwardWithYForce", &S::JumpForwardWithYForce)
      .Add("JumpUp", &S::JumpUp)
      .Add("AddForce123", &S::AddForce123)
      .Add("SpinBackwards", &S::SpinBackwards)
      .Add("SpinCorkscrew", &S::SpinCorkscrew)
      .Add("LiftUpAndSpin", &S::LiftUpAndSpin)
      .Add("LiftUpAndSpinStampKick", &S::LiftUpAndSpinStampKick)
      .Add("SpinSpineForward", &S::SpinSpineForward)
      .Add("SpinHeadForward", &S::SpinHeadForward)
      .Add("ForceForward", &S::ForceForward)
      .Add("PushHeadForward", &S::PushHeadForward)
      .Add("PushSpineForward", &S::PushSpineForward)
      .Add("LockRotation", &S::LockRotation)
      .Add("LockRotationYZ", &S::LockRotationYZ)
      .Add("LockPositionZ", &S::LockPositionZ)
      .Add("LockTorsoHeight", &S::LockTorsoHeight)
      .Add("LockTorsoHeight1", &S::LockTorsoHeight1)
      .Add("SlowXVelocityForTime", &S::SlowXVelocityForTime)
      .Add("SlowAngularSpeedForTime", &S::SlowAngularSpeedForTime)
      // Control, hit volumes, timers and body tuning.
      .Add("ExitState", &S::ExitState)
      .Add("PerformAction", &S::PerformAction)
      .Add("TryGetUp", &S::TryGetUp)
      .Add("CancelStun", &S::CancelStun)
      .Add("ReleaseControlOnMovementState", &S::ReleaseControlOnMovementState)
      .Add("EnableLeftFist", &S::EnableLeftFist)
      .Add("EnableLeftFoot", &S::EnableLeftFoot)
      .Add("EnableRightFist", &S::EnableRightFist)
      .Add("EnableRightFoot", &S::EnableRightFoot)
      .Add("EnableHeadDamager", &S::EnableHeadDamager)
      .Add("GrabWithBothHands", &S::GrabWithBothHands)
      .Add("ShakeOffGrabbedEnemies", static_cast<void (S::*)()>(&S::ShakeOffGrabbedEnemies))
      .Add("StartDodging", &S::StartDodging)
      .Add("SetStunInvulnerabilityTime", &S::SetStunInvulnerabilityTime)
      .Add("SetInvulnerabilityTime", &S::SetInvulnerabilityTime)
      .Add("SetRockHardTime", &S::SetRockHardTime)
      .Add("DisableLegCorrection", &S::DisableLegCorrection)
      .Add("EnableLegCorrection", &S::EnableLegCorrection)
      .Add("DisableMaintainingDirection", &S::DisableMaintainingDirection)
      .Add("DisableMaintainingDirection1", &S::DisableMaintainingDirection1)
      .Add("DisableMaintainingHeights", &S::DisableMaintainingHeights)
      .Add("DisableMaintainingHeights1", &S::DisableMaintainingHeights1)
      .Add("EnableFacingDirection", &S::EnableFacingDirection)
      .Add("SetFeetToLowFriction", &S::SetFeetToLowFriction)
      .Add("WeakenSpineForces", &S::WeakenSpineForces)
      .Add("WeakenSpineForces1", &S::WeakenSpineForces1)
      .Add("MultiplyCharacterPhysicsForces", &S::MultiplyCharacterPhysicsForces)
      .Add("Shock", &S::Shock)
      .Add("RollForward", &S::RollForward)
      .Add("GetSwoll", &S::GetSwoll)
      .Add("SnortCocaine", &S::SnortCocaine)
      // Weapons, sounds, speech and spawning.
      .Add("ShowWeapon", &S::ShowWeapon)
      .Add("FireWeapon", &S::FireWeapon)
      .Add("UseAmmo", &S::UseAmmo)
      .Add("StartWeaponTargetting", &S::StartWeaponTargetting)
      .Add("StopWeaponTargetting", &S::StopWeaponTargetting)
      .Add("PlaySwishSound", &S::PlaySwishSound)
      .Add("PlaySound", &S::PlaySound)
      .Add("Talk", &S::Talk)
      .Add("SayWords", &S::SayWords)
      .Add("SpawnObject", &S::SpawnObject)
      .Add("SpawnObjectAtHands", &S::SpawnObjectAtHands)
      .Add("CreateSleepZ", &S::CreateSleepZ)
      .Add("SpawnEnemies", &S::SpawnEnemies)
      .Add("CreateClothesLine", &S::CreateClothesLine)
      .Add("SetupEarthquakeSlam", &S::SetupEarthquakeSlam)
      .Add("SetupLeftFootStamp", &S::SetupLeftFootStamp)
      // Force blasts.
      .Add("Shout", &S::Shout)
      .Add("ForcePush", static_cast<void (S::*)(AnimationMessageData*)>(&S::ForcePush))
      .Add("ForceSuction", &S::ForceSuction)
      .Add("CauseThunderClap", &S::CauseThunderClap)
      .Add("ForwardShockwave", &S::ForwardShockwave)
      .Add("LevitateEverything", &S::LevitateEverything)
      // Fart and barf.
      .Add("MakeFart", &S::MakeFart)
      .Add("Barf", &S::Barf)
      // Crowd moves.
      .Add("CauseGossip", &S::CauseGossip)
      .Add("CauseSleepiness", &S::CauseSleepiness)
      .Add("CauseMobJustice", &S::CauseMobJustice)
      .Add("FireEmployee", &S::FireEmployee)
      .Add("Point", &S::Point)
      .Add("CauseFloorWideHeadaches", &S::CauseFloorWideHeadaches);
  // Returned by reference to the static table, so it stays valid for callers that keep it and
  // costs no copy.
  return table;
}
// clang-format on

float SendAnimationMessages::F() const {
  // The sign used to turn sideways values: -1 for a negative facing, otherwise 1. A missing
  // character therefore counts as facing right.
  const CharacterMovement* m = _movement.get();
  return m && m->FacingDirection() < 0 ? -1.0f : 1.0f;
}

// Only x changes sign, so forces can be written for a character facing right: (3, 2, 1) becomes
// (-3, 2, 1) when facing left, while height and depth stay the same.
Vector3 SendAnimationMessages::Mirror(Vector3 v) const { return Vector3(v.x * F(), v.y, v.z); }

// Gives a level direction of length one. A character walking on the XZ plane kicks where its torso
// points: a forward of (0.48, 0.6, 0.64) loses its y and is scaled up to (0.6, 0, 0.8). Any other
// character kicks along x, to the side it faces.
Vector3 SendAnimationMessages::KickDirection() const {
  const CharacterMovement* m = _movement.get();
  if (m && m->IsWalkingOnXZPlane() && m->Torso()) {
    Vector3 forward = m->Torso()->transform()->forward();
    forward.y = 0.0f;
    // A torso pointing straight up or down has no level part to normalize, so the sideways
    // direction below is used instead.
    if (forward.sqrMagnitude() > 0.0f) return forward.normalized();
  }
  return Vector3::right * F();
}

// Pushes at an offset and passes false as the last argument, where SinglePush has no offset and
// passes true, so the two are not interchangeable. A null body is skipped, which lets a caller
// pass a limb without checking that it exists.
void SendAnimationMessages::TimedPush(Rigidbody* body, Vector3 force, Vector3 offset, float time) {
  if (body) AddForceForTime::AddForce(body->gameObject(), force, offset, time, false);
}

// The force is used as given. Neither this nor TimedPush mirrors it, so a caller wanting a
// sideways push must apply Mirror, F or KickDirection first.
void SendAnimationMessages::SinglePush(Rigidbody* body, Vector3 force, float time) {
  if (body) AddForceForTime::AddForce(body->gameObject(), force, time, true);
}

// The axis is an index and the torque a signed number, so Mirror cannot be applied here; any
// change of sign for the facing has to be in the torque already.
void SendAnimationMessages::TimedTorque(Rigidbody* body, int axis, float torque, float time, float delay) {
  if (body) AddTorqueForTime::AddTorque(body->gameObject(), axis, torque, time, delay);
}

// Hands the velocity to the character for all its bodies instead of pushing a single one. The x
// part is not mirrored here.
void SendAnimationMessages::VelocityKick(Vector3 velocity) const {
  if (CharacterMovement* m = _movement.get()) m->AddVelocityToAllBodies(velocity);
}

// Sets the torso's constraints to exactly the given value and does not merge it with those already
// set. To keep an earlier lock, the caller has to include it in the new value.
void SendAnimationMessages::SetTorsoConstraints(RigidbodyConstraints constraints) const {
  const CharacterMovement* m = _movement.get();
  if (Rigidbody* torso = m ? m->Torso() : nullptr) torso->SetConstraints(constraints);
}

// An empty name means that there is no character or no current state. The result is the caller's
// own string, so it can be compared later, even after the state has changed.
std::string SendAnimationMessages::RunningStateName() const {
  const CharacterMovement* m = _movement.get();
  const CharacterMovementState* s = m ? m->CurrentMovementState() : nullptr;
  return s ? s->name() : std::string();
}

void SendAnimationMessages::LogInstantForce(const AnimationMessageData& data) {
  // The line's buffer is kept, so a repeated jump allocates nothing.
  static std::string line;
  // snprintf never writes past these 96 bytes and ends the text with a zero, so very large forces
  // are cut short, not overrun. A force of (0, 12.5, 0) gives "data.instantForce (0.00, 12.50,
  // 0.00)".
  char text[96];
  std::snprintf(text, sizeof text, "data.instantForce (%.2f, %.2f, %.2f)", data.instantForce.x, data.instantForce.y,
                data.instantForce.z);
  // The string is static and shared by all instances, so calls must not overlap on different
  // threads.
  line.assign(text);
  Debug::LogDebug(line);
}

namespace {
// One warning text per handler (no handler has two), made once, so a repeated event allocates nothing.
void WarnOnceFor(const char* handler, const char* what, const char* target = "") {
  // The key is the pointer, not the letters it points to. Handler names must therefore be string
  // literals or otherwise last for the whole run; a reused buffer would find the text of an
  // earlier handler.
  static std::unordered_map<const char*, std::string> texts;
  auto it = texts.find(handler);
  // The text is joined only on the first call for a handler, and later calls get that same text
  // even if they pass another target. For example, "PushHeadForward" with the target "head" gives
  // "PushHeadForward: the character has no head".
  if (it == texts.end()) it = texts.emplace(handler, std::string(handler) + what + target).first;
  AnimationEvents::WarnOnce(it->second);
}
}  // namespace

// For handlers that find a body part or component absent. The target should be a bare noun, as it
// is placed straight after "has no ".
void SendAnimationMessages::MissingTarget(const char* handler, const char* target) {
  WarnOnceFor(handler, ": the character has no ", target);
}

// The attacks' own sounds and ammunition.
void SendAnimationMessages::UseAmmo() {
  // Without a character the event passes silently; no warning is given here.
  if (CharacterMovement* m = Character()) m->TryUseAmmo();
}
void SendAnimationMessages::PlaySwishSound() {
  if (CharacterMovement* m = Character()) m->PlaySwishSound();
}
void SendAnimationMessages::PlaySound(EffectSoundBank* sound) {
  CharacterMovement* m = Character();
  // The sound is placed at the torso's centre of mass, so a character without a torso plays
  // nothing, and neither does an event that carries no sound.
  if (sound && m && m->Torso()) EffectSoundBankExtenstions::Play(sound, m->Torso()->worldCenterOfMass());
}
