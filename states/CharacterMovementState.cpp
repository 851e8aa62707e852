/*
 * Carries out what the moves have in common, from choosing a copy to leaving it.
 * CreateInstanceFromPrefab runs on the asset, lets the conditions pick which asset to play and
 * returns a filled copy. EnterState then pushes the copy's settings into the physics, animator,
 * weapon and sounds, and ExitState hides the weapon and gives a hero its control back. The name
 * list in Fields also drives the copying, with NotCopied as its exceptions.
 */
#include "states/CharacterMovementState.h"

#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "character/CharacterWeaponVisibility.h"
#include "character/PlayerInput.h"
#include "combat/DamageData.h"
#include "engine/anim/Animator.h"
#include "engine/assets/FieldCopy.h"
#include "engine/assets/Resources.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Transform.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(CharacterMovementState, ScriptableObject) {}

// The returned pointer shares the ownership the loaded picture already has; a new shared_ptr made
// from the raw pointer would free it a second time.
std::shared_ptr<Texture2D> CharacterMovementState::iconNew() const {
  Texture2D* icon = Resources::Load<Texture2D>("skill/" + std::to_string(indexIcon));
  return icon ? icon->shared_from_this() : nullptr;
}

namespace {
constexpr RigidbodyConstraints kHeroPlane = RigidbodyConstraints::FreezePositionZ |
                                            RigidbodyConstraints::FreezeRotationX |
                                            RigidbodyConstraints::FreezeRotationZ;
// Within about 18 degrees of upright: a hero standing up, not one lying or halfway up.
constexpr float kStandingUp = 0.95f;
}  // namespace

void CharacterMovementState::HoldHeroInPlane(CharacterMovement& character, bool snapUpright) {
  Rigidbody* torso = character.Torso();
  if (!character.IsHero() || !character.IsAlive() || !torso) return;
  Transform* t = torso->transform();
  if (t->up().y < kStandingUp) {
    // Snapped upright, a fallen hero would pop up off the floor, and locked it could not get up.
    torso->SetConstraints(RigidbodyConstraints::FreezePositionZ);
    return;
  }
  // Only the turn about y is kept. The lean, up to 18 degrees here, is cleared before the rotation
  // freeze, which would otherwise hold the hero tilted. On exit there is no snap, so a small lean
  // is frozen as it is.
  if (snapUpright) t->SetLocalEulerAngles(Vector3(0, t->localEulerAngles().y, 0));
  torso->SetConstraints(kHeroPlane);
}

// CopyValues works from these names too: a field left out here keeps its construction default in a
// copy, whatever the asset holds. The strings in NotCopied must match the ones used here.
void CharacterMovementState::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("sourceAsset", sourceAsset);
  v.Field("indexIcon", indexIcon);
  v.Field("moveName", moveName);
  v.Field("moveDescription", moveDescription);
  v.Field("fullBodyAnimationState", fullBodyAnimationState);
  v.Field("fullBodyJointFollowForceM", fullBodyJointFollowForceM);
  v.Field("legJointFollowForceM", legJointFollowForceM);
  v.Field("armsJointFollowForceM", armsJointFollowForceM);
  v.Field("spineJointFollowForceM", spineJointFollowForceM);
  v.Field("headJointFollowForceM", headJointFollowForceM);
  v.Field("facingDirectionSimpleFlip", facingDirectionSimpleFlip);
  v.Field("spineDrag", spineDrag);
  v.Field("maintainHeights", maintainHeights);
  v.Field("maintainHeightOffset", maintainHeightOffset);
  v.Field("legCorrection", legCorrection);
  v.Field("legCorrectionShift", legCorrectionShift);
  v.Field("legCorrectionUpward", legCorrectionUpward);
  v.Field("startSound", startSound);
  v.Field("vocalSound", vocalSound);
  v.Field("canInterrupt", canInterrupt);
  v.Field("canInterruptWithSameState", canInterruptWithSameState);
  v.Field("takeFullControl", takeFullControl);
  v.Field("showWeaponType", showWeaponType);
  v.Field("canEndCombo", canEndCombo);
  v.Field("damageData", damageData);
  v.Field("_conditions", _conditions);
  v.Field("combinedMove", combinedMove);
  v.Field("isGun", isGun);
  v.Field("maxAmmo", maxAmmo);
  v.Field("autoPlayInCombo", autoPlayInCombo);
  v.Field("isDummyUpgrade", isDummyUpgrade);
  v.Field("allowWoundedFloppiness", allowWoundedFloppiness);
  v.Field("attackIndicatorOffset", attackIndicatorOffset);
  v.Field("isAttack", isAttack);
}

void CharacterMovementState::ScaleVelocity(Rigidbody* body, float m) {
  if (body) body->SetVelocity(body->velocity() * m);
}

// The class is taken from the source at run time, so a derived asset yields a derived copy. The
// result is null when the created object is not a movement state.
CharacterMovementState* CharacterMovementState::MakeCopyOf(const CharacterMovementState& source) {
  auto* copy = dynamic_cast<CharacterMovementState*>(ScriptableObject::CreateInstance(source.GetType()));
  if (copy) copy->CopyValues(source);
  return copy;
}

// The first failing condition decides and later ones are not looked at: if the first passes and
// the second and third fail, the second's alternate is played. The alternate is copied directly,
// without testing its own conditions. A failing condition with no alternate gives null, meaning no
// play.
CharacterMovementState* CharacterMovementState::CreateInstanceFromPrefab(CharacterMovement& character) {
  for (const MovementStateCondition& c : _conditions) {
    if (c.Evaluate(character)) continue;
    CharacterMovementState* alternate = c.alternateState.get();
    if (!alternate) return nullptr;
    Debug::LogDebug("Play alternate state " + alternate->name());
    return MakeCopyOf(*alternate);
  }
  return MakeCopyOf(*this);
}

void CharacterMovementState::CopyValues(const CharacterMovementState& source) {
  FieldCopy::Names skip;
  NotCopied(skip);
  FieldCopy::Copy(source, *this, skip);
  // The cast serves only to store the link; the asset itself is not changed. After an alternate
  // was chosen, this names the alternate and not the asset that was asked for.
  sourceAsset = Ref<CharacterMovementState>(const_cast<CharacterMovementState*>(&source));
  SetName(source.name() + " Instance");
}

// A copy therefore shows the defaults for these, such as maxAmmo 0 and an empty moveName; read
// them through Identity(). Names are appended, so a derived class can add its own to the same
// list.
void CharacterMovementState::NotCopied(FieldCopy::Names& names) const {
  // The copy names its asset instead; the move card, the conditions that chose the asset and the
  // gun's ammunition stay with the asset.
  names.insert(names.end(), {"sourceAsset", "indexIcon", "moveName", "moveDescription", "_conditions", "combinedMove",
                             "isGun", "maxAmmo", "isDummyUpgrade"});
}

void CharacterMovementState::EnterState(CharacterMovement& character, CharacterInput&, CharacterPhysics& physics) {
  Rigidbody* torso = character.Torso();
  if (character.IsHero()) {
    // An attack takes the controls from the player until ExitState gives them back.
    if (PlayerInput* player = character._PlayerInput()) player->SetIsControl(!isAttack);
  }
  HoldHeroInPlane(character, true);
  PlayAnimation(character, physics);
  // At half health or less a state that allows it goes limp from the top down: w is 0.5, so the
  // spine keeps 0.5 of its force, the arms 0.75 and the head 0.25, while the legs keep all of
  // theirs. Otherwise w is 1 and changes nothing.
  const float w = allowWoundedFloppiness && character.NormalizedHealth() <= 0.5f ? 0.5f : 1.0f;
  const float f = fullBodyJointFollowForceM;
  physics.SetLegJointForces(f * legJointFollowForceM);
  physics.SetSpineJointForces(w * f * spineJointFollowForceM);
  physics.SetHeadJointForces(w * w * f * headJointFollowForceM);
  physics.SetArmsJointForces((w + 1.0f) / 2.0f * f * armsJointFollowForceM);
  physics.SetMaintainHeightOffset(maintainHeightOffset);
  physics.SetFacingSimpleFlip(facingDirectionSimpleFlip);
  physics.SetLegCorrection(legCorrection);
  physics.SetLegCorrectionUpward(legCorrectionUpward);
  physics.SetLegCorrectionShift(legCorrectionShift);
  physics.SetSpineDrag(spineDrag);
  character.ReleaseTorsoHeightLock();
  if (showWeaponType != WeaponType::None)
    if (CharacterWeaponVisibility* w = character.WeaponVisibility()) w->ShowWeapon(showWeaponType);
  physics.SetMaintainHeightComponents(maintainHeights);
  // Both sounds start at the body's centre of mass, since the torso moves by physics; without a
  // torso the character's own position stands in.
  const Vector3 at = torso ? torso->worldCenterOfMass() : character.transform()->position();
  EffectSoundBankExtenstions::Play(startSound.get(), at);
  EffectSoundBankExtenstions::Play(vocalSound.get(), at);
}

// An empty state name leaves the animator playing whatever it had, and does not count as missing.
void CharacterMovementState::PlayAnimation(CharacterMovement&, CharacterPhysics& physics) {
  if (fullBodyAnimationState.empty()) return;
  Animator* a = physics.GetAnimator();
  if (!a) return;
  a->Play(fullBodyAnimationState, 0, 0.0f);
  // The name is read back to learn whether the state was found, so this check must come straight
  // after Play.
  if (a->currentStateName() == fullBodyAnimationState) return;
  // The animator has logged the unknown name once. Left alone it would run on with the last
  // state's clip, and that clip's events (an armed fist, an ExitState) would act on this state;
  // the body holds its pose instead and the state ends by its own timer.
  _animationMissing = true;
  a->Stop();
}

// Nothing here ends a state: one without its own RunState lasts until something else exits or
// replaces it.
void CharacterMovementState::RunState(CharacterMovement&, CharacterInput&, CharacterPhysics&, float) {}

// Undoes what entry switched on. The physics settings are not reset, because the next state's
// entry writes its own values over them.
void CharacterMovementState::ExitState(CharacterMovement& character, CharacterInput&, CharacterPhysics&, float time) {
  if (showWeaponType != WeaponType::None)
    if (CharacterWeaponVisibility* w = character.WeaponVisibility()) w->HideWeapon(showWeaponType);
  if (canEndCombo) character.ConsiderEndingCombo(time);
  HoldHeroInPlane(character, false);
  if (character.IsHero())
    if (PlayerInput* player = character._PlayerInput()) player->SetIsControl(true);
}

void CharacterMovementState::PreUpdate(CharacterMovement&, CharacterInput&, CharacterPhysics&) {}

// Reached when a ladder is handed to a state with no override for it; the call is logged and the
// state carries on.
void CharacterMovementState::SetLadder(CharacterMovement&, Ladder*) { Debug::LogError("No ladder logic"); }

void CharacterMovementState::SetChair(CharacterMovement&, OfficeChair*) { Debug::LogError("No chair logic"); }

void CharacterMovementState::PerformAction(CharacterMovement&, CharacterPhysics&, int, AnimationMessageData*) {}
