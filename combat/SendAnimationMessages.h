#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/time/Routine.h"

class AnimationMessageData;
class AnimationMessageForcesData;
class AnimationMessageSpeachData;
class CharacterMovement;
class EffectSoundBank;
class GameObject;
class Rigidbody;
class DamageData;
class Health;
class TalkingHead;
class Routine;
class Unit;

// The rig's receiver of animation events: the handler names are the vocabulary of every clip.
// Each handler acts on its own character (pushes body parts, sets the torso's constraints, arms hit
// volumes, sets timers, tunes the body) or runs an area move against others.
//
// Split by handler family: SendAnimationMessages.cpp has set-up, the table and the sounds;
// ...Limbs.cpp the leg and arm pushes; ...Body.cpp the whole-body motion, spins and torso locks;
// ...Control.cpp the control, hit-volume, timer and body-tuning events; ...Weapons.cpp the held
// weapons; ...Speech.cpp talking; ...Spawning.cpp spawned objects, the clothes line, stamps and
// quakes; ...Blasts.cpp and ...Levitation.cpp the force blasts; ...Fart.cpp fart and barf;
// ...Crowd.cpp the crowd moves.
class SendAnimationMessages : public AnimationEventReceiver {
  CO_OBJECT(SendAnimationMessages, AnimationEventReceiver)
 public:
  void Fields(FieldVisitor& v) override;
  const AnimationHandlerTable& AnimationHandlers() const override;

  CharacterMovement* Character() const { return _movement.get(); }
  int HighestMobJusticeFloor() const { return _highestMobJusticeFloor; }

  // Leg and arm pushes.
  void KickLeftLegForward();
  void KickRightLegForward();
  void KickLeftLegForwardAndUp();
  void KickRightLegForwardAndUp();
  void PullLeftLegForward();
  void PowerKickLeftLegForward();
  void KickLeftLegUp();
  void KickRightLegUp();
  void StepLeftLegSlow();
  void StepRightLegSlow();
  void StepLeftLeg(float forceDuration);
  void StepRightLeg(float forceDuration);
  void PushLeftLeg(AnimationMessageData* data);
  void PushRightLeg(AnimationMessageData* data);
  void FrontFootForward();
  void LeftFootStep();
  void RightFootStep();
  void PunchLeftHand(AnimationMessageData* data);
  void PunchRightHand(AnimationMessageData* data);
  void PushLeftHandUp(AnimationMessageData* data);
  void PushRightHandUp(AnimationMessageData* data);
  void HaymakerLeftHand();
  void PushHandsDown();
  void PushHandsForward();

  // Whole-body motion, spins and torso locks.
  void LiftUp(AnimationMessageData* messageData);
  void LiftUpShort();
  void JumpForward(AnimationMessageData* data);
  void JumpForwardWithYForce(float ySpeed);
  void JumpUp(float velocity);
  void AddForce123(AnimationMessageData* data);
  void SpinBackwards(AnimationMessageData* messageData);
  void SpinCorkscrew(float force);
  void LiftUpAndSpin(AnimationMessageData* messageData);
  void LiftUpAndSpinStampKick(AnimationMessageData* messageData);
  void SpinSpineForward();
  void SpinHeadForward();
  void ForceForward(float t);
  void PushHeadForward(AnimationMessageData* messageData);
  void PushSpineForward(float force);
  void LockRotation(float t);
  void LockRotationYZ(float t);
  void LockPositionZ(float t);
  void LockTorsoHeight(AnimationMessageData* messageData);
  void LockTorsoHeight1(AnimationMessageData* messageData);
  void SlowXVelocityForTime(float time);
  void SlowAngularSpeedForTime(AnimationMessageData* data);

  // Control, hit volumes, timers and body tuning.
  void ExitState();
  void PerformAction(AnimationMessageData* data);
  void TryGetUp();
  void CancelStun();
  void ReleaseControlOnMovementState();
  void EnableLeftFist();
  void EnableLeftFoot();
  void EnableRightFist();
  void EnableRightFoot();
  void EnableHeadDamager();
  void GrabWithBothHands(float time);
  // The event's form: grabbers that cannot be broken keep hold.
  void ShakeOffGrabbedEnemies();
  void ShakeOffGrabbedEnemies(bool forced);
  void StartDodging(float time);
  void SetStunInvulnerabilityTime(float time);
  void SetInvulnerabilityTime(float time);
  void SetRockHardTime(float time);
  void DisableLegCorrection();
  void EnableLegCorrection();
  void DisableMaintainingDirection();
  void DisableMaintainingDirection1();
  void DisableMaintainingHeights();
  void DisableMaintainingHeights1();
  void EnableFacingDirection(float m);
  void SetFeetToLowFriction(float time);
  void WeakenSpineForces();
  void WeakenSpineForces1();
  void MultiplyCharacterPhysicsForces(AnimationMessageForcesData* data);
  void Shock();
  void RollForward(AnimationMessageData* data);
  void GetSwoll(AnimationMessageData* data);
  void SnortCocaine();
  // The characters the last shake-off released, each once.
  const std::vector<Ref<CharacterMovement>>& ShakenOff() const { return _shakenOff; }

  // Weapons, sounds, speech and spawning.
  void ShowWeapon(int weaponType);
  void FireWeapon();
  void UseAmmo();
  void StartWeaponTargetting();
  void StopWeaponTargetting();
  void PlaySwishSound();
  void PlaySound(EffectSoundBank* sound);
  void Talk(float time);
  void SayWords(AnimationMessageSpeachData* speachData);
  void SpawnObject(GameObject* gO);
  void SpawnObjectAtHands(GameObject* gO);
  void CreateSleepZ();
  void SpawnEnemies(AnimationMessageData* data);
  void CreateClothesLine(AnimationMessageData* data);
  void SetupEarthquakeSlam();
  void SetupLeftFootStamp(AnimationMessageData* data);

  // Force blasts.
  void Shout(AnimationMessageData* messageData);
  void ForcePush(AnimationMessageData* messageData);
  void ForceSuction(AnimationMessageData* messageData);
  void CauseThunderClap(float force);
  void ForwardShockwave(AnimationMessageData* data);
  void LevitateEverything(AnimationMessageData* data);

  // Fart and barf.
  void MakeFart(AnimationMessageData* data);
  void Barf(AnimationMessageData* data);

  // Crowd moves.
  void CauseGossip(AnimationMessageData* data);
  void CauseSleepiness(AnimationMessageData* data);
  void CauseMobJustice(AnimationMessageData* data);
  void FireEmployee(AnimationMessageData* data);
  void Point(AnimationMessageData* data);
  void CauseFloorWideHeadaches();

  void Start() override;

  // Spawning: the clothes line follows the character each physics step until its time is up or
  // the character is stunned, then goes away.
  Routine RunClothesLine(Ref<GameObject> clothesLineObject, float time);
  // Force blasts, fart, barf and speech: the push's own form (the event reaches the data form),
  // and the talking head found at the first frame (may stay empty).
  void ForcePush(float range, Vector3 velocity, float explosionForce);
  TalkingHead* GetTalkingHead() const { return _talkingHead.get(); }

 private:
  // The facing sign: +1 facing +x, -1 facing -x (0 counts as +1).
  float F() const;
  // An authored vector (for facing +x) turned to the character's facing.
  Vector3 Mirror(Vector3 v) const;
  // The leg kicks' direction: the torso's level forward when walking in depth, else along x.
  Vector3 KickDirection() const;
  // Pushes on one body part; each does nothing when the part is missing.
  static void TimedPush(Rigidbody* body, Vector3 force, Vector3 offset, float time);
  static void SinglePush(Rigidbody* body, Vector3 force, float time);
  static void TimedTorque(Rigidbody* body, int axis, float torque, float time, float delay = 0.0f);
  void VelocityKick(Vector3 velocity) const;
  void SetTorsoConstraints(RigidbodyConstraints constraints) const;
  // The three steps of a leg step: push forward, turn the shin, lift it.
  void Step(Rigidbody* leg, float pushTime, float torque, float torqueTime);
  void KickLegUp(Rigidbody* leg);
  void PushLeg(Rigidbody* leg, const AnimationMessageData* data);
  void Punch(Rigidbody* hand, const AnimationMessageData* data, float lift);
  void LiftAndSpin(AnimationMessageData* messageData, bool zLock, bool spin);
  // The running state's name for error lines (empty without one).
  std::string RunningStateName() const;
  // The information line of the jumps and lifts: "data.instantForce " and the vector.
  static void LogInstantForce(const AnimationMessageData& data);

  // Logged once per handler: the character lacks the handler's target.
  static void MissingTarget(const char* handler, const char* target);

  // Crowd moves: the hostile characters a move reaches (HostileMask is the blasts'), and one
  // firing hit with its routine.
  std::vector<Unit*> UnitsInBox(Vector3 center, Vector3 halfExtents) const;
  // The head's centre of mass in the play plane; false (and logged once) without a head or unit.
  bool CrowdCentre(const char* handler, Vector3& centre) const;
  void FireAt(Unit* target, AnimationMessageData* data);
  Routine FireEmployeesRoutine(std::vector<Ref<Unit>> units, int count, float delay, Ref<AnimationMessageData> data);

  // Scales the leg kicks and steps; set per rig.
  float _walkForcesM = 1.0f;
  // The highest floor on which mob justice has called a neutral wave.
  int _highestMobJusticeFloor = -1;
  Ref<CharacterMovement> _movement;
  // Reused by every shake-off, so the event allocates nothing once it has run.
  std::vector<Ref<CharacterMovement>> _shakenOff;

  // Force blasts, fart, barf and speech.
  Unit* OwnUnit() const;
  // The opponents' character layer: Enemy for a hero, Player for everyone else.
  int32_t HostileMask() const;
  int OwnFloor() const;
  // A hit of type Force and no damage kind, which knocks and stuns without taking hit points.
  static void ForceHit(Health* health, Unit* owner, Rigidbody* damagedBody, Vector3 point, Vector3 velocity,
                       float explosionForce);
  // The levitation's hit, stun and panic on one lifted unit.
  void Levitate(Unit* unit, const AnimationMessageData& data, float k);
  void FartCloud(const AnimationMessageData& data, bool grounded);
  Routine ShockwaveDamageHealths(Ref<AnimationMessageData> data, bool fullRange, Vector3 force,
                                 std::vector<Ref<Health>> healths, Ref<DamageData> damageData);
  Routine LevitateRoutine(std::vector<Ref<Unit>> enemies, std::vector<Ref<Rigidbody>> alreadyMovedBodies,
                          Ref<AnimationMessageData> data);
  Routine EggMayoFartRoutine(Ref<AnimationMessageData> data);
  Routine BarfRoutine(Ref<AnimationMessageData> data);
  Ref<TalkingHead> _talkingHead;
};
