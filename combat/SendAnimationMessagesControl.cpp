// Control, hit-volume, timer and body-tuning events: a clip's timeline reaching into the driver,
// the body and the health. Most forward to one operation of the character.
#include <string>

#include "character/AssignCharacterLayers.h"
#include "character/CharacterColors.h"
#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "character/LayerMasks.h"
#include "character/ResizePhysicsCharacter.h"
#include "combat/AnimationMessageData.h"
#include "combat/AnimationMessageForcesData.h"
#include "combat/Health.h"
#include "combat/SendAnimationMessages.h"
#include "engine/base/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "states/RollingBall.h"

namespace {
// Reach of the shake-off, measured from the torso's centre of mass.
constexpr float kShakeOffRadius = 1.2f;
constexpr int32_t kPlayerMask = LayerMasks::Player;
constexpr int32_t kEnemyMask = LayerMasks::Enemy;

// Null in, null out: an event on a clip with no driver, or on a driver with no body, ends at the
// caller's if and does nothing.
CharacterPhysics* BodyOf(const CharacterMovement* m) { return m ? m->GetCharacterPhysics() : nullptr; }
Health* HealthOf(const CharacterMovement* m) { return m ? m->GetHealth() : nullptr; }

// The game's own lines, made once.
const std::string kSetInvulnerable = "Set invulnerable";
const std::string kSetRockHard = "Set Rock Hard";
const std::string kWeakenSpine = "Weaken spine forces";
}  // namespace

// The forwarding handlers look the character up through Character() on each event and drop the
// event when there is none, so a clip may play on an object without a driver.
void SendAnimationMessages::ExitState() {
  if (CharacterMovement* m = Character()) m->ExitState();
}

// A missing asset is passed on: the running state decides what that means.
void SendAnimationMessages::PerformAction(AnimationMessageData* data) {
  if (CharacterMovement* m = Character()) m->PerformAction(data);
}

void SendAnimationMessages::TryGetUp() {
  if (CharacterMovement* m = Character()) m->TryGetUp();
}

void SendAnimationMessages::CancelStun() {
  if (CharacterMovement* m = Character()) m->CancelStun();
}

// Only a hero gets control back in the middle of a move; the enemy AI waits for the move to end.
void SendAnimationMessages::ReleaseControlOnMovementState() {
  if (CharacterMovement* m = Character(); m && m->IsHero()) m->ReleaseControlOnMovementState();
}

// The five Enable handlers for fists, feet and head only switch a hit volume on through the
// driver. None of them takes a duration, so how long it stays on is not decided here.
void SendAnimationMessages::EnableLeftFist() {
  if (CharacterMovement* m = Character()) m->EnableLeftFist();
}

void SendAnimationMessages::EnableLeftFoot() {
  if (CharacterMovement* m = Character()) m->EnableLeftFoot();
}

void SendAnimationMessages::EnableRightFist() {
  if (CharacterMovement* m = Character()) m->EnableRightFist();
}

void SendAnimationMessages::EnableRightFoot() {
  if (CharacterMovement* m = Character()) m->EnableRightFoot();
}

void SendAnimationMessages::EnableHeadDamager() {
  if (CharacterMovement* m = Character()) m->EnableHeadDamager();
}

// The time comes from the clip's event and goes to the driver unchanged, with no range check.
void SendAnimationMessages::GrabWithBothHands(float time) {
  if (CharacterMovement* m = Character()) m->GrabWithBothHands(time);
}

// The form without an argument is the unforced shake-off.
void SendAnimationMessages::ShakeOffGrabbedEnemies() { ShakeOffGrabbedEnemies(false); }

// Searches a sphere around the torso for colliders of the opposing side, climbs from each collider
// to its driver and tells that driver to release. Whether it was really holding on is not asked
// here; ReleaseGrab is called on whoever stands in reach.
void SendAnimationMessages::ShakeOffGrabbedEnemies(bool forced) {
  // Cleared before the early return, so the list never carries names over from a previous
  // shake-off. A name left behind would make the loop skip that character.
  _shakenOff.clear();
  CharacterMovement* m = Character();
  Rigidbody* torso = m ? m->Torso() : nullptr;
  if (!torso) return;
  // The mask follows the caster's side: a hero looks for enemies, everyone else for players.
  const int32_t hostile = m->IsHero() ? kEnemyMask : kPlayerMask;
  // A grabber has several colliders in reach; each character lets go once.
  for (Collider* c : Physics::OverlapSphere(torso->worldCenterOfMass(), kShakeOffRadius, hostile)) {
    // The driver is looked for in the collider's parents, so a hit on a limb still leads to the
    // character. Colliders without one, such as props on the same layer, are passed over.
    CharacterMovement* grabber = c ? c->GetComponentInParent<CharacterMovement>() : nullptr;
    if (!grabber) continue;
    bool handled = false;
    // Compares by identity against those already released. If three colliders of one grabber are
    // found, the first releases it and the other two stop here.
    for (const Ref<CharacterMovement>& h : _shakenOff) handled = handled || h.get() == grabber;
    if (handled) continue;
    grabber->ReleaseGrab(forced);
    _shakenOff.emplace_back(grabber);
  }
}

// Dodging is done by the layer component, not the driver. A character without that component is
// reported, while no character at all is silent.
void SendAnimationMessages::StartDodging(float time) {
  CharacterMovement* m = Character();
  if (!m) return;
  if (AssignCharacterLayers* layers = m->GetComponent<AssignCharacterLayers>()) layers->StartDodging(time);
  else MissingTarget("StartDodging", "AssignCharacterLayers");
}

// Goes to the driver, unlike the two handlers below, which set their times on the health.
void SendAnimationMessages::SetStunInvulnerabilityTime(float time) {
  if (CharacterMovement* m = Character()) m->SetStunInvulnerabilityTime(time);
}

// The log line is written even when there is no character or no health to change.
void SendAnimationMessages::SetInvulnerabilityTime(float time) {
  Debug::LogDebug(kSetInvulnerable);
  if (Health* h = HealthOf(Character())) h->SetInvulnerable(time);
}

void SendAnimationMessages::SetRockHardTime(float time) {
  Debug::LogDebug(kSetRockHard);
  if (Health* h = HealthOf(Character())) h->SetRockHard(time);
}

// Switches leg correction alone; EnableLegCorrection is its exact opposite.
void SendAnimationMessages::DisableLegCorrection() {
  if (CharacterPhysics* b = BodyOf(Character())) b->SetLegCorrection(false);
}

void SendAnimationMessages::EnableLegCorrection() {
  if (CharacterPhysics* b = BodyOf(Character())) b->SetLegCorrection(true);
}

// Lets the body go limp in its bearing: leg correction and height keeping go off, and the facing
// and upright forces drop to zero. EnableLegCorrection and EnableFacingDirection bring back one
// part each; a clip that needs height or upright force again must get them from elsewhere.
void SendAnimationMessages::DisableMaintainingDirection() {
  CharacterPhysics* b = BodyOf(Character());
  if (!b) return;
  b->SetLegCorrection(false);
  b->SetMaintainHeightComponents(false);
  b->SetFacingForceM(0.0f);
  b->SetHoldUprightForce(0.0f);
}

void SendAnimationMessages::DisableMaintainingDirection1() {}

// The milder form: only height keeping stops, while facing, upright force and leg correction stay
// as they were.
void SendAnimationMessages::DisableMaintainingHeights() {
  if (CharacterPhysics* b = BodyOf(Character())) b->SetMaintainHeightComponents(false);
}

void SendAnimationMessages::DisableMaintainingHeights1() {}

// Sets the facing multiplier to the event's value outright. Zero has the same effect on it as
// DisableMaintainingDirection.
void SendAnimationMessages::EnableFacingDirection(float m) {
  if (CharacterPhysics* b = BodyOf(Character())) b->SetFacingForceM(m);
}

void SendAnimationMessages::SetFeetToLowFriction(float time) {
  if (CharacterPhysics* b = BodyOf(Character())) b->SetFeetToLowFriction(time);
}

// Repeated events compound until a state sets the multiplier again.
void SendAnimationMessages::WeakenSpineForces() {
  Debug::LogDebug(kWeakenSpine);
  // Scales the current multiplier, not a stored base: from 1.0 one event gives 0.3 and a second
  // gives 0.09.
  if (CharacterPhysics* b = BodyOf(Character())) b->SetSpineJointForces(b->SpineStrengthM() * 0.3f);
}

void SendAnimationMessages::WeakenSpineForces1() { Debug::LogDebug(kWeakenSpine); }

// Only the arms' multiplier is applied.
void SendAnimationMessages::MultiplyCharacterPhysicsForces(AnimationMessageForcesData* data) {
  CharacterPhysics* b = BodyOf(Character());
  // Works on the current value like the spine handler, so repeated events compound: 0.8 with a
  // factor of 0.5 becomes 0.4, then 0.2. Missing data leaves the arms alone.
  if (b && data) b->SetArmsJointForces(b->ArmsStrengthM() * data->armsForcesM);
}

// Body resizing arrives with its component.
void SendAnimationMessages::Shock() {
  // The colour component is reached through the health, so a character without health is reported
  // as lacking CharacterColors too.
  Health* h = HealthOf(Character());
  if (CharacterColors* colors = h ? h->Colorizer() : nullptr) colors->Flash();
  else if (Character()) MissingTarget("Shock", "CharacterColors");
}

void SendAnimationMessages::RollForward(AnimationMessageData* data) {
  CharacterMovement* m = Character();
  if (!m) return;
  // The data is handed over as it is, null included; the ball has to cope with that.
  if (RollingBall* ball = m->GetRollingBall()) ball->BecomeBallForTime(data);
  else MissingTarget("RollForward", "RollingBall");
}

void SendAnimationMessages::GetSwoll(AnimationMessageData* data) {
  CharacterMovement* m = Character();
  // Size and time are both read from the data, so without it there is nothing to resize to and the
  // event is dropped before the component is looked up.
  if (!m || !data) return;
  if (ResizePhysicsCharacter* resize = m->ResizeCharacter()) resize->Resize(data->size, data->time);
  else MissingTarget("GetSwoll", "ResizePhysicsCharacter");
}

// The amounts are fixed here, so the event needs no parameter. It sets the invulnerability on the
// health directly and so skips the log line of SetInvulnerabilityTime.
void SendAnimationMessages::SnortCocaine() {
  Health* h = HealthOf(Character());
  if (!h) return;
  h->ReceiveHealing(2.0f);
  h->SetInvulnerable(2.7f);
}
