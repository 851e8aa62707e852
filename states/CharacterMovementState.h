#pragma once
#include <memory>
#include <string>
#include <vector>

#include "character/WeaponType.h"
#include "engine/assets/FieldCopy.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "sound/EffectSoundBank.h"
#include "states/MovementStateCondition.h"

class AnimationMessageData;
class CharacterInput;
class CharacterMovement;
class CharacterPhysics;
class DamageData;
class Ladder;
class OfficeChair;
class Rigidbody;
class Texture2D;

// One thing a character can do, authored as a data asset. The asset never runs: each play makes a
// fresh copy (CreateInstanceFromPrefab), which the driver enters, runs every physics step and exits.
class CharacterMovementState : public ScriptableObject {
  CO_OBJECT(CharacterMovementState, ScriptableObject)
 public:
  Ref<CharacterMovementState> sourceAsset;
  int indexIcon = 1;
  std::string moveName;
  std::string moveDescription;
  std::string fullBodyAnimationState = "Idle";
  float fullBodyJointFollowForceM = 1.0f;
  float legJointFollowForceM = 1.0f;
  float armsJointFollowForceM = 1.0f;
  float spineJointFollowForceM = 1.0f;
  float headJointFollowForceM = 1.0f;
  bool facingDirectionSimpleFlip = true;
  float spineDrag = 0.0f;
  bool maintainHeights = true;
  float maintainHeightOffset = 0.0f;
  bool legCorrection = false;
  float legCorrectionShift = 0.0f;
  bool legCorrectionUpward = true;
  Ref<EffectSoundBank> startSound;
  Ref<EffectSoundBank> vocalSound;
  bool canInterrupt = true;
  bool canInterruptWithSameState = false;
  bool takeFullControl = false;
  WeaponType showWeaponType = WeaponType::None;
  bool canEndCombo = false;
  // The damage kind of the state's hits.
  Ref<DamageData> damageData;
  Ref<CharacterMovementState> combinedMove;
  bool isGun = false;
  int maxAmmo = 0;
  bool autoPlayInCombo = false;
  bool isDummyUpgrade = false;
  bool allowWoundedFloppiness = false;
  Vector3 attackIndicatorOffset;
  // The move's icon, the packaged picture "skill/<indexIcon>"; none when there is no such picture.
  std::shared_ptr<Texture2D> iconNew() const;
  bool isAttack = false;

  void Fields(FieldVisitor& v) override;

  virtual void EnterState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics);
  virtual void PlayAnimation(CharacterMovement& character, CharacterPhysics& physics);
  virtual void RunState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time);
  virtual void ExitState(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics, float time);
  // Fills a fresh copy from `source`, an asset of the same class, through the field list: every
  // field but those NotCopied() names.
  void CopyValues(const CharacterMovementState& source);
  virtual void PreUpdate(CharacterMovement& character, CharacterInput& input, CharacterPhysics& physics);
  // Called on the asset: a new copy, a copy of the first failing condition's alternate, or none.
  virtual CharacterMovementState* CreateInstanceFromPrefab(CharacterMovement& character);
  virtual void SetLadder(CharacterMovement& character, Ladder* ladder);
  virtual void SetChair(CharacterMovement& character, OfficeChair* chair);
  virtual void PerformAction(CharacterMovement& character, CharacterPhysics& physics, int actionCount,
                             AnimationMessageData* data);
  virtual bool ShouldDamageOnCollision() { return false; }
  virtual void SetComboIndex(int index) { _comboIndex = index; }
  virtual bool IsWorking() { return false; }
  virtual bool IsDodging() { return false; }
  virtual bool CannotBeInterruptedByDamage() { return false; }

  int ComboIndex() const { return _comboIndex; }
  // Tried in order when a play starts (see CreateInstanceFromPrefab).
  const std::vector<MovementStateCondition>& Conditions() const { return _conditions; }
  // A state built in code takes its conditions here, as a loaded one takes them from its file.
  void AddCondition(const MovementStateCondition& condition) { _conditions.push_back(condition); }
  // This play's animator state was not in the controller, so the body holds the pose it had.
  bool AnimationMissing() const { return _animationMissing; }
  // The asset this copy plays, or this asset itself when it is not a copy.
  const CharacterMovementState* Identity() const { return sourceAsset ? sourceAsset.get() : this; }

 protected:
  // Per play, never copied.
  bool _animationMissing = false;

  // The fields a fresh copy leaves at its construction defaults. A class that keeps more of its own
  // from the copy adds them after its base's.
  virtual void NotCopied(FieldCopy::Names& names) const;

  // Entering and leaving a state keep a living hero in the play plane: held upright while its torso
  // stands (snapped straight on entry), free to turn while it lies or gets up. A corpse is left alone.
  static void HoldHeroInPlane(CharacterMovement& character, bool snapUpright);

  // Multiplies a body's velocity by `m` (a missing body is skipped).
  static void ScaleVelocity(Rigidbody* body, float m);

  // A new object of this copy's own class with its construction defaults, filled from `source`.
  static CharacterMovementState* MakeCopyOf(const CharacterMovementState& source);

 private:
  std::vector<MovementStateCondition> _conditions;
  int _comboIndex = -1;
};
