/*
 * Runs an interaction spot that is either automatic or waits for a key press. ImmediatelyCollect
 * is the poll: it answers true for an automatic spot, and otherwise shows the sign and stamps the
 * time, which Update uses to hide the sign again. Collect carries out the use. A usable prop can
 * refuse through CanUse in both polls, but Collect does not ask it again, so the caller must check
 * first.
 */
#include "building/PlayerMovementTrigger.h"

#include "building/IUsable.h"
#include "character/CharacterMovement.h"
#include "character/CharacterPhysics.h"
#include "engine/base/FieldVisitor.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(PlayerMovementTrigger, Behaviour) {}

void PlayerMovementTrigger::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_movementState", _movementState);
  v.Field("_pressKeySign", _pressKeySign);
  v.Field("_repeatable", _repeatable);
  v.Field("_forceInterrupt", _forceInterrupt);
  v.Field("_automatic", _automatic);
  v.Field("_counterText", _counterText);
  v.Field("textSuffix", textSuffix);
  v.Field("digits", digits);
  v.Field("_teleportCharacterXDist", _teleportCharacterXDist);
  v.Field("_activateObject", _activateObject);
  v.Field("_triggerSound", _triggerSound);
  v.Field("_usableGameObject", _usableGameObject);
}

// Looked up each time rather than kept: the usable may be destroyed with its prop.
IUsable* PlayerMovementTrigger::Usable() const {
  GameObject* go = _usableGameObject.get();
  return go ? go->GetComponent<IUsable>() : nullptr;
}

void PlayerMovementTrigger::Start() {
  if (_pressKeySign) _pressKeySign->SetActive(false);
}

// The 0.2 seconds bridge the gap between two polls, so the sign does not flicker while the player
// stays.
void PlayerMovementTrigger::Update() {
  // The sign shows only while a player stands in range and stamps it.
  if (_pressKeySign && _pressKeySign->activeSelf() && Time::time() - _pressKeySignTime > 0.2f)
    _pressKeySign->SetActive(false);
}

bool PlayerMovementTrigger::ImmediatelyCollect() {
  // A refusing prop also stops the stamping, so a sign already showing goes out shortly after.
  if (IUsable* usable = Usable(); usable && !usable->CanUse()) return false;
  if (_automatic) return true;
  if (_pressKeySign) _pressKeySign->SetActive(true);
  _pressKeySignTime = Time::time();
  return false;
}

bool PlayerMovementTrigger::ReadyForCollection() {
  IUsable* usable = Usable();
  return !usable || usable->CanUse();
}

// A count of 7 gives 07 for 2 digits and 007 for 3. More digits add nothing further, and counts
// from 100 up get no zeros.
std::string PlayerMovementTrigger::CounterText(int count, int digits, const std::string& suffix) {
  std::string zeros;
  if (count < 100) {
    if (digits >= 3) zeros += "0";
    if (count < 10 && digits > 1) zeros += "0";
  }
  return zeros + std::to_string(count) + suffix;
}

void PlayerMovementTrigger::Collect(CharacterMovement* character) {
  if (!character) return;
  // Without a state the use counts as played. When the character refuses the state, the count,
  // prop and sound are skipped, but the teleport, activation and switch-off below still happen.
  const bool played = !_movementState || character->PlayMovementState(_movementState.get(), _forceInterrupt, -1);
  if (played) {
    _count++;
    if (_counterText) _counterText->SetText(CounterText(_count, digits, textSuffix));
    if (IUsable* usable = Usable()) usable->Use(character);
  }
  if (_teleportCharacterXDist != 0.0f)
    if (CharacterPhysics* physics = character->GetCharacterPhysics())
      physics->TeleportPosition(Vector3(_teleportCharacterXDist, 0, 0), false);
  if (_activateObject) _activateObject->SetActive(true);
  if (_pressKeySign) _pressKeySign->SetActive(false);
  if (played && _triggerSound) EffectSoundBankExtenstions::Play(_triggerSound.get(), transform()->position());
  // Comes last because it switches off this trigger's own object.
  if (!_repeatable) gameObject()->SetActive(false);
}
