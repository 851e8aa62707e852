#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"
#include "sound/EffectSoundBank.h"

class AnimationMessageData;
class BodyPartSound;
class CharacterColors;
class CharacterInput;
class ImpactFloorSounds;
class CharacterMovementState;
class CollisionDamager;
class ConfigurableJoint;
class FloorHolder;
class OfficeArchitype;
class SkippedEnemy;
class DamageData;
class HandGrabber;
class StickBodyPartToWall;
class MoveListObject;
class SendAnimationMessages;
class RollingBall;
class CharacterPhysics;
class CharacterWeaponVisibility;
class Collider;
class Damage;
class Health;
class FaceTarget;
class HoldUpright;
class LockTorsoHeight;
class MaintainHeight;
class PlayerInput;
class ResizePhysicsCharacter;
class Rigidbody;
class Transform;
class Unit;
class GuaranteeClimbingLadder;
class EnemyAI;
class OfficeChair;
class TalkingHead;

// The state slots, in declared order, around the two exit-stun arrays: each field and its getter.
// clang-format off
#define CO_MOVEMENT_SLOTS_BEFORE_ARRAYS(X) \
  X(idleState, IdleState) \
  X(idleInjuredState, IdleInjuredState) \
  X(idleStateAware, IdleStateAware) \
  X(idleStateStunned, IdleStateStunned) \
  X(idleStateInvulnerable, IdleStateInvulnerable) \
  X(duckingState, DuckingState) \
  X(runState, RunState) \
  X(runInjuredState, RunInjuredState) \
  X(runNinjaState, RunNinjaState) \
  X(runInXZDepthState, RunInXZDepthState) \
  X(turnAroundState, TurnAroundState) \
  X(jumpUpState, JumpUpState) \
  X(jumpDownState, JumpDownState) \
  X(jumpDownForwardState, JumpDownForwardState) \
  X(airSwimmingState, AirSwimmingState) \
  X(doubleJumpState, DoubleJumpState) \
  X(tumblingState, TumblingState) \
  X(tumblePanic, TumblePanic) \
  X(standingPanic, StandingPanic) \
  X(groinPainState, GroinPainState) \
  X(headHurtState, HeadHurtState) \
  X(slapSpin, SlapSpin) \
  X(slapParade, SlapParade)
#define CO_MOVEMENT_SLOTS_AFTER_ARRAYS(X) \
  X(breakOutOfStunState, BreakOutOfStunState) \
  X(confusedState, ConfusedState) \
  X(confusedStateUpwards, ConfusedStateUpwards) \
  X(revulsedState, RevulsedState) \
  X(vomitState, VomitState) \
  X(crawlingState, CrawlingState) \
  X(crawlingReachState, CrawlingReachState) \
  X(landState, LandState) \
  X(getUpState, GetUpState) \
  X(struggleToBalanceState, StruggleToBalanceState) \
  X(rollForwardState, RollForwardState) \
  X(climbLedgeState, ClimbLedgeState) \
  X(climbLadderState, ClimbLadderState) \
  X(clingOnState, ClingOnState) \
  X(climbWallState, ClimbWallState) \
  X(attackState, AttackState) \
  X(attackUpwardState, AttackUpwardState) \
  X(attackPunchRightState, AttackPunchRightState) \
  X(attackFireGunState, AttackFireGunState) \
  X(attackFirePistolState, AttackFirePistolState) \
  X(attackFireMachineGunState, AttackFireMachineGunState) \
  X(attackFlyKickState, AttackFlyKickState) \
  X(attackKickKneeState, AttackKickKneeState) \
  X(attackRoundhouseKickState, AttackRoundhouseKickState) \
  X(attackBicycleKickState, AttackBicycleKickState) \
  X(attackDivePunchState, AttackDivePunchState) \
  X(attackPunchLeftState, AttackPunchLeftState) \
  X(knifeThrowState, KnifeThrowState) \
  X(attackDownwardsState, AttackDownwardsState) \
  X(attackSpinKickState, AttackSpinKickState) \
  X(grabState, GrabState) \
  X(deathState, DeathState) \
  X(deathFartState, DeathFartState) \
  X(deathStateFear, DeathStateFear) \
  X(stunnedState, StunnedState) \
  X(strangledState, StrangledState) \
  X(fallOverState, FallOverState) \
  X(fallOverHeadacheState, FallOverHeadacheState) \
  X(slipBackwardsState, SlipBackwardsState) \
  X(slipForwardsState, SlipForwardsState) \
  X(shockedState, ShockedState) \
  X(staggeredState, StaggeredState) \
  X(staggeredHeadHurt, StaggeredHeadHurt) \
  X(headacheState, HeadacheState) \
  X(electrocuteState, ElectrocuteState) \
  X(onFireState, OnFireState) \
  X(sitOnChairState, SitOnChairState)
// clang-format on

// The character's driver, on the root of every fighter: owns the one running state copy (the only
// place a state starts or ends), runs the frame cycle (floor, stun, default state choice, presses)
// and the physics step (the running state, the jump hold), and holds the body references that the
// states and the other subsystems read.
//
// The driver's source is split by concern: CharacterMovement.cpp has the field list, set-up, the
// corpse and the two cycles; CharacterMovementStates.cpp the state switch, the queue and the default
// choice; CharacterMovementMotion.cpp the ground probes, the floor index, jumps and whole-body motion;
// CharacterMovementReactions.cpp stuns, hits, knocks, death and the smaller reactions;
// CharacterMovementAttacks.cpp attacks, the move list, the hit volumes and hands and the combo
// bookkeeping; CharacterMovementClimbing.cpp the ladder grab and guarantee and the chair;
// CharacterMovementFloors.cpp floors, collectibles, pacifist skips and the archetype body set-up.
//
// Its fields are private: the authored ones reach the asset reader through Fields(), everything
// else goes through the accessors below.
class CharacterMovement : public Behaviour {
  CO_OBJECT(CharacterMovement, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;

  // Properties.
  int Floor() const { return _floor; }
  int MaxFloor() const { return _maxFloor; }
  Unit* GetUnit() const { return _unit.get(); }
  // Own AI; none for heroes.
  EnemyAI* AI() const { return _ai.get(); }
  CharacterPhysics* GetCharacterPhysics() const { return _physics.get(); }
  CharacterInput* Input() const { return _input.get(); }
  PlayerInput* _PlayerInput() const { return _playerInput.get(); }
  LockTorsoHeight* GetLockTorsoHeight() const { return _lockTorsoHeight.get(); }
  Rigidbody* Torso() const { return _rigidbody.get(); }
  Rigidbody* Head() const { return _head.get(); }
  Rigidbody* Spine1() const { return _spine1.get(); }
  Rigidbody* Spine2() const { return _spine2.get(); }
  Rigidbody* LeftHand() const { return _leftArm.get(); }
  Rigidbody* RightHand() const { return _rightArm.get(); }
  Rigidbody* LeftLeg() const { return _leftLeg.get(); }
  Rigidbody* RightLeg() const { return _rightLeg.get(); }
  Rigidbody* LeftThigh() const { return _leftThigh.get(); }
  Rigidbody* RightThigh() const { return _rightThigh.get(); }
  Rigidbody* LeftShoulder() const { return _leftShoulder.get(); }
  Rigidbody* RightShoulder() const { return _rightShoulder.get(); }
  Transform* LeftHandEnd() const { return _leftFistEnd.get(); }
  Transform* RightHandEnd() const { return _rightFistEnd.get(); }
  Transform* LeftFootEnd() const { return _leftFootEnd.get(); }
  Transform* RightFootEnd() const { return _rightFootEnd.get(); }
  const std::vector<Ref<Rigidbody>>& AllRigidbodies() const { return _allRigidbodies; }
  SendAnimationMessages* SendAnim() const { return sendAnim.get(); }
  RollingBall* GetRollingBall() const { return rollingBall.get(); }
  int FacingDirection() const { return _facingDirection; }
  int PlayerNumber() const { return _playerNumber; }
  float DeathTime() const { return _deathTime; }
  float ExtraHeight() const { return _extraHeight; }
  CharacterMovementState* CurrentMovementState() const { return _currentMovementState.get(); }
  float CurrentMovementStateTimer() const { return _currentMovementStateTimer; }
  bool IsWalkingOnXZPlane() const { return _moveOnXZPlane; }
  float RunSpeed() const { return NormalizedHealth() > 0.5f ? _movementSpeed : _movementInjuredSpeed; }
  Vector3 Position() const;
  Vector3 GetFollowPosition() const;
  bool IsStunned() const { return _stunTime > 0.0f; }

  // The character's faction is Hero.
  bool IsHero() const;
  // Health's alive test and normalised hit points; a character without health is alive and whole.
  bool IsAlive() const;
  float NormalizedHealth() const;
  Health* GetHealth() const { return _health.get(); }

  // State switching.
  bool PlayMovementState(CharacterMovementState* movementState, bool forceInterrupt, int comboIndex = -1);
  void ExitState();
  void QueueMovementState(CharacterMovementState* movementState);
  void PlayIdleState();
  void PlayMovementStateIdle();
  void ReleaseControlOnMovementState();
  void CalculateFacingDirection();
  void ForceFacingDirection(int facing) { _facingDirection = facing; }
  void CalculateState();

  // Queries on the running state.
  bool IsDodging() const;
  bool IsBusyWorking() const;
  bool IsAirSwimming() const { return IsRunning(airSwimmingState); }
  bool IsClimbingLadder() const { return IsRunning(climbLadderState); }
  bool IsJumpingUp() const { return IsRunning(jumpUpState); }
  bool IsJumping() const { return IsRunning(jumpUpState) || IsRunning(jumpDownState); }
  bool IsRunning() const;
  bool IsIdle() const;
  bool CannotBeInterruptedByDamage() const;
  bool CanBeInterruptedByDamage() const;
  // The running copy was made from `asset` (false for no asset or no running state).
  bool IsRunning(const Ref<CharacterMovementState>& asset) const;

  // Ground probes, jumps and whole-body motion.
  int32_t GroundMask() const;
  bool IsInAir(float torsoHeightFromGround, float xOffset) const;
  bool IsTouchingGround() const;
  float GetHeightOffGround(float xOffset) const;
  bool IsNearWall(Vector3 direction, float verticalOffset, float distance) const;
  bool IsOverLadder(float yOffset);
  bool NoLadderBelow() const;
  bool NoLadderAbove() const;
  bool HasHandNearGround() const;
  bool AreHandsTouchingGround() const;
  Collider* CurrentLadderCollider() const { return _currentLadderCollider.get(); }
  bool HasUpwardVelocity(float amount) const;
  void TryJump();
  bool TryJumpOffEnemies(bool isTouchingGround, bool& grappleOverEnemy);
  bool TryJumpOffOtherPlayer(bool isTouchingGround, bool& grappleOverHero);
  bool TryJumpOverObject(bool& grappleOverObject);
  // Turns every body about world right (1), up (2) or forward (4) for `duration` seconds.
  void AddTorque(float torque, int axis, float duration);
  void AddVelocityToAllBodies(Vector3 velocity);
  void SlowMovement(float deltaTime);
  void StopMovement();
  void StopHorizontalMovement();
  void ApplyGravityToAllBodies(bool gravityOn);
  void ReleaseTorsoHeightLock();
  void SetExtraHeight(float extraHeight) { _extraHeight = extraHeight; }
  void SetXYWalking() { _moveOnXZPlane = true; }
  void CalculateFloor();

  // What a hit does to the driver: a stun, a reaction state and a knock; death; and the smaller
  // reactions other code triggers.
  void Hurt(Damage& damage, bool mustStun);
  void Die(Damage& damage);
  // Impulses on every body at `fromPosition`, pushed away from it by the explosion force, and a
  // spin of the upper body.
  void Knock(Vector3 force, Vector3 fromPosition, float explosionForce, float spinForce);
  bool IsGroinHit(const Damage& damage, Vector3 groinDiff, float groinDistance) const;
  void PlaySlapParade(const Damage& damage);
  void StartPanicking(bool forced, float time);
  void SetStunTime(float time);
  void SetStunInvulnerabilityTime(float time) { _stunInvulnerabilityTime = time; }
  void TumbleOutOfAir();
  void TumbleFromStanding();
  void BecomeConfused();
  void BecomeConfusedUpward();
  // A running or jumping hero passing high over a standing enemy confuses it.
  void ConfuseEnemyJumpedOver();
  void CauseHeadache();
  void CausePainfulHeadache(Unit* source);
  void CauseElectrocution();
  void ReleaseElectricity();
  void ReactToSmell(CharacterMovement* otherCharacter);
  void TryDislodgeClimbingEnemies(Vector3 pos, bool canKnockStandingEnemies);
  void HeadBecomeFragile();
  void ChangeExitStunMoves(const std::vector<Ref<CharacterMovementState>>& newMoves);
  void ResetCorpseFearTime();

  // Attacks and the move list.
  void TryAttack(bool forcedInterrupt);
  bool TryAutoAttack();
  bool CanPerformThisMove(CharacterMovementState* state, int moveIndex);
  void TryUseAmmo();
  int GetCurrentMoveListIndex() const;
  void SetMoveListIndexTo(int index) { _moveListIndex = index; }
  void AssignMoveList(std::shared_ptr<MoveListObject> moveList) { _moveList = std::move(moveList); }
  MoveListObject* MoveList() const { return _moveList.get(); }
  int MoveIndex() const { return _moveListIndex; }
  int CurrentlyPerformingMoveOrMoveIndex() const { return _stillPerformingMove ? _moveListIndex - 1 : _moveListIndex; }
  int CurrentMovementStateComboIndex() const;
  void PerformAction(AnimationMessageData* data);

  // Hit volumes and hands, reached by the animation events.
  void EnableLeftFist();
  void EnableRightFist();
  void EnableLeftFoot();
  void EnableRightFoot();
  void EnableHeadDamager();
  void DisableDamagers();
  bool IsAnyDamagerActive() const;
  void GrabWithBothHands(float time);
  void ReleaseGrab(bool forced);
  void PlaySwishSound();
  DamageData* GetDamageData() const;
  int GetExtraDamage() const;
  float DamageBonus() const;

  // Combo bookkeeping.
  void HasDealtDamageTo(Health* health);
  void CameCloseToDealingDamageTo(Health* health);
  void ProtectCombo();
  void ConsiderEndingCombo(float moveDuration);
  float LastDamageDealtTime() const { return _lastDamageDealtTime; }

  // Stuns the animation events end or shorten.
  void TryGetUp();
  void CancelStun() { _stunTime = 0.0f; }
  // A missed attacker slips after its move (now, or queued for when the move ends).
  void ClumsyMissedEnemyAttack(bool forcePlayNow);

  // Floors, collectibles, skipped enemies and the archetype body set-up.
  // `_floor` from the torso transform's position rather than its centre of mass (elevator rides).
  void ForceCalculateFloor();
  bool SomeBodyPartsAreOnDifferentFloors() const;
  bool SomeBodyPartsAreInsideFloor() const;
  // Appends the colliders of every body part sunk into the ground or hanging on another floor.
  void FindBodyPartsInsideGroundOrOnOtherFloor(std::vector<Collider*>& colliders) const;
  void TryCollectCollectibles();
  void TryCollectCollectible();
  ::SkippedEnemy* SkippedEnemy() const;
  void TriggerBeenSkipped(float healthGained, int xpPoints);
  void UndoSkippedEnemy();
  void SetupArchitype(OfficeArchitype* architype);
  void MakeHeadBig();
  ConfigurableJoint* c_head() const;
  FloorHolder* CurrentFloorHolder() const { return _currentFloorHolder.get(); }
  // The hero's developer keys, read in the frame a key goes down: Page Up pulls a body stuck across
  // two floors up out of the floor (true: the frame ends there); with Left Control, Home and F14
  // deal 200 or 20 to every enemy on the floor, Page Up does the same and moves the hero a floor
  // up, Page Down a floor down.
  bool RunDeveloperKeys();

  // Held objects: the hand's weapon slots, found at creation.
  CharacterWeaponVisibility* WeaponVisibility() const { return _weaponVisibility.get(); }

  // Looks and body sounds: the colours (found at creation) and the authored head and groin sounds
  // and fragile head.
  ::CharacterColors* CharacterColors() const { return _characterColors.get(); }
  // A corpse screams once at a nearby hero, and starts fading out once its colours have faded.
  void RunCorpse();

  // Sticking: the body parts stuck to walls (at most two), all unstuck when the character dies.
  int StickingBodyPartCount() const { return static_cast<int>(_stickingBodyParts.size()); }
  void AddStickyBodyPart(StickBodyPartToWall* sticky);
  void RemoveStickyBodyPart(StickBodyPartToWall* sticky);
  // Climbing and desk work: the ladder guarantee (found at creation, may be none), the chair the
  // character sits on, the ladder grab of the default choice and the chair probe of a melee press.
  void GuanteeClimbingLadder();
  bool IsGuaranteeingLadderClimb() const;
  OfficeChair* SittingOnChair() const { return _sittingOnChair.get(); }
  void SetSittingOnChair(OfficeChair* chair);
  // True when the grab decided this choice (whether or not the climb could be played).
  bool TryGrabLadder();
  void TrySitOnChair();

  // Body resizing: the own resizer, found at creation (none when the template has none).
  ResizePhysicsCharacter* ResizeCharacter() const { return _resizeCharacter.get(); }
  // Floor rescue: the body's size against its own (1 unless resized), and which inside-floor test
  // points have ground near them, for test spheres of that size (one query, its list reused): a
  // bit per point, in the order fist ends, foot ends, torso, spines, thighs, head; none: 0.
  float BodySize() const;
  uint32_t GroundNearBodyPartTests(float size) const;

  // Speech: the talking head in the hierarchy (inactive ones included), found at creation.
  TalkingHead* GetTalkingHead() const { return talkingHead.get(); }

  // The authored state slots, read by the states and the other subsystems.
#define CO_SLOT_GETTER(name, Name) \
  const Ref<CharacterMovementState>& Name() const { return name; }
  CO_MOVEMENT_SLOTS_BEFORE_ARRAYS(CO_SLOT_GETTER)
  CO_MOVEMENT_SLOTS_AFTER_ARRAYS(CO_SLOT_GETTER)
#undef CO_SLOT_GETTER

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Tests plant states, bodies and timers through it.
  friend struct DriverAccess;

  int _floor = -1000;
  int _maxFloor = -1000;
  Ref<Unit> _unit;
  Ref<Health> _health;
  Ref<CharacterPhysics> _physics;
  Ref<CharacterInput> _input;
  Ref<PlayerInput> _playerInput;
  Ref<SendAnimationMessages> sendAnim;
  Ref<RollingBall> rollingBall;
  // The hero's combo, shared with the move-list screens; none for enemies and workers.
  std::shared_ptr<MoveListObject> _moveList;
  int _moveListIndex = 0;
  int _missedAttacks = 0;
  float _lastDamageDealtTime = 0.0f;
  float _lastNearlyDamageDealtTime = 0.0f;
  float _noAttackTime = 0.0f;
  float _deathTime = 0.0f;
  bool _fadingCorpse = false;
  float _lastCorpseFearTime = 0.0f;
  bool _stillPerformingMove = false;
  float _movementSpeed = 10.0f;
  float _movementInjuredSpeed = 4.0f;
  float _jumpSpeed = 20.0f;
  float _extraHeight = 0.0f;
  float _groinSize = 0.36f;
  float _stunOnDamageTaken = 0.3f;
  bool _killOutOfBounds = true;
  bool _isOnLadder = false;
  int _facingDirection = 1;
  Ref<LockTorsoHeight> _lockTorsoHeight;
  Ref<Rigidbody> _rigidbody;
  Ref<Rigidbody> _head;
  Ref<Rigidbody> _leftShoulder, _rightShoulder;
  Ref<Rigidbody> _leftArm, _rightArm;
  Ref<Rigidbody> _leftThigh, _rightThigh;
  Ref<Rigidbody> _leftLeg, _rightLeg;
  Ref<Transform> _leftFootEnd, _rightFootEnd;
  Ref<Rigidbody> _spine1, _spine2;
  Ref<Transform> _leftFistEnd, _rightFistEnd;
  std::vector<Ref<Rigidbody>> _allRigidbodies;
  Ref<CollisionDamager> _leftFistDamager, _rightFistDamager, _leftFootDamager, _rightFootDamager, _headDamager;
  Ref<HandGrabber> _leftHandGrabber, _rightHandGrabber;
  float _stunTimeM = 1.0f;
  bool _headIsVulnerable = true;
  float _stunTime = 0.0f;
  float _stunInvulnerabilityTime = 0.0f;
  float _totalStunTime = 0.0f;
  Ref<HoldUpright> _holdUpright;
  Ref<MaintainHeight> _maintainHeight;
  Ref<FaceTarget> _torsoFacing;
  Ref<EffectSoundBank> _jumpSound;
  float _timeInAir = 0.0f;
  float _landImpactTime = -2.0f;
  float _lastJumpTime = 0.0f;
  Ref<CharacterMovementState> _currentMovementState;
  Ref<CharacterMovementState> _nextQueuedState;
  float _currentMovementStateTimer = 0.0f;
  bool _moveOnXZPlane = false;
  Ref<Collider> _currentLadderCollider;

#define CO_DECLARE_SLOT(name, Name) Ref<CharacterMovementState> name;
  CO_MOVEMENT_SLOTS_BEFORE_ARRAYS(CO_DECLARE_SLOT)
  std::vector<Ref<CharacterMovementState>> exitStunStates;
  std::vector<Ref<CharacterMovementState>> exitStunStatesLowHealth;
  CO_MOVEMENT_SLOTS_AFTER_ARRAYS(CO_DECLARE_SLOT)
#undef CO_DECLARE_SLOT

  bool _resistMultipleStaggerings = false;
  bool _resistMultipleStunnings = false;
  bool _cannotBeStunnedWhileAttacking = false;
  bool _lessClumsy = false;
  float _lessClumsyDelay = 4.0f;
  float _lastStaggeredTime = 0.0f;
  int exitStunCount = 0;
  float _lastClumsyTime = -2.0f;
  bool _releaseZConstraintsOnDeath = true;
  int _playerNumber = 0;
  // An electric hit's damage kind, dealt when the electrocuted character lands.
  Ref<DamageData> _electricDamage;
  std::vector<Ref<Collider>> c_leftArm, c_rightArm, c_leftShoulder, c_rightShoulder, c_rightThigh, c_leftThigh,
      c_rightLeg, c_leftLeg, c_head1, c_spine1, c_spine2, c_rigidbody;

  // The hand's weapon slots, found at creation.
  Ref<CharacterWeaponVisibility> _weaponVisibility;
  // Hero only: the building floor the torso is in.
  Ref<FloorHolder> _currentFloorHolder;
  // The collectibles the hero is registered with (as their components).
  std::vector<Ref<Component>> nearbyCollectibles;
  // Looks and body sounds: the colours (found at creation), the authored head and groin sounds and
  // fragile head.
  Ref<::CharacterColors> _characterColors;
  Ref<BodyPartSound> _headSound, _ballsSound;
  Ref<ImpactFloorSounds> _headFragile;
  // The body parts stuck to walls.
  std::vector<Ref<StickBodyPartToWall>> _stickingBodyParts;
  // The ladder guarantee (may be none) and the chair the character sits on.
  Ref<GuaranteeClimbingLadder> _guaranteeClimbingLadder;
  Ref<EnemyAI> _ai;
  Ref<OfficeChair> _sittingOnChair;
  // The own resizer (may be none) and the floor rescue's reused query list.
  Ref<ResizePhysicsCharacter> _resizeCharacter;
  mutable std::vector<Collider*> _groundNearby;
  // The talking head in the hierarchy, found at creation.
  Ref<TalkingHead> talkingHead;
  Ref<::SkippedEnemy> _skippedEnemy;
  // Reused by the per-frame collectible search.
  std::vector<Collider*> _collectibleHits;
  std::vector<Ref<Component>> _foundCollectibles;

  void KeepFloorHolder(int previousFloor);
  void CollectNearby(float radius, bool collectFirstAtOnce);
  void CountStun(float dt);
  void PlayIdleChoice(bool stunnedCase);
  Routine ConsiderEndingComboRoutine(float ifNoDamageFromTime);
  bool IsEnemyUnit() const;
  // Only enemies drop their armed hit volumes when hurt.
  void DisarmIfEnemy();
  CharacterMovementState* ChooseIdle(bool& forced);
  void DropCopy(CharacterMovementState* copy);
};
