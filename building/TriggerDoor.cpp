/*
 * Polls the enemy count until it reaches zero, then gives the door its exit materials and text
 * colour and shows the active door object. Collect hands over to Use, which saves progress and
 * schedules the load of the next scene. Activate can also be called by itself; it shows the active
 * object without marking the door as an exit.
 */
#include "building/TriggerDoor.h"

#include "character/UnitManager.h"
#include "engine/base/FieldVisitor.h"
#include "engine/base/LibraryError.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "progression/Experience.h"
#include "progression/GameProgressManager.h"

CO_REGISTER(TriggerDoor, Behaviour) {}

void TriggerDoor::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_activeDoor", _activeDoor);
  v.Field("_isLevelExit", _isLevelExit);
  v.Field("_becomeExitWhenAllEnemiesDead", _becomeExitWhenAllEnemiesDead);
  v.Field("_materialStrongGlow", _materialStrongGlow);
  v.Field("_rendererStrongGlow", _rendererStrongGlow);
  v.Field("_materialMildGlow", _materialMildGlow);
  v.Field("_rendererMildGlow", _rendererMildGlow);
  v.Field("_materialTextGlow", _materialTextGlow);
  v.Field("text", text);
}

void TriggerDoor::Start() {
  if (_activeDoor) _activeDoor->SetActive(false);
}

void TriggerDoor::Update() {
  // An enemy count of zero during the first second of a level does not open the door.
  if (!_becomeExitWhenAllEnemiesDead || _isLevelExit || Time::timeSinceLevelLoad() <= 1.0f) return;
  UnitManager* units = UnitManager::Instance();
  if (!units || units->NoOfEnemies() > 0) return;
  // The count is read again after CalculateNumberOfEnemies, so a zero that was out of date does
  // not open the door.
  units->CalculateNumberOfEnemies();
  if (units->NoOfEnemies() <= 0) BecomeExit();
}

void TriggerDoor::BecomeExit() {
  // Ends the polling in Update, so the switch to an exit is made once.
  _isLevelExit = true;
  for (const Ref<Renderer>& r : _rendererStrongGlow)
    if (r && _materialStrongGlow) r->SetMaterial(_materialStrongGlow);
  for (const Ref<Renderer>& r : _rendererMildGlow)
    if (r && _materialMildGlow) r->SetMaterial(_materialMildGlow);
  if (text) {
    text->SetColor(Color(1.0f, 0.7f, 0.4f, 1.0f));
    if (_materialTextGlow) text->SetMaterial(_materialTextGlow);
  }
  Activate();
}

void TriggerDoor::Activate() {
  if (_activeDoor) _activeDoor->SetActive(true);
}

void TriggerDoor::AddToListOfCollectingCharacters(CharacterMovement*) {
  throw LibraryError("The method or operation is not implemented.", LibraryError::Kind::NotSupported);
}

void TriggerDoor::RemoveFromListOfCollectingCharacters(CharacterMovement*) {
  throw LibraryError("The method or operation is not implemented.", LibraryError::Kind::NotSupported);
}

void TriggerDoor::Collect(CharacterMovement*) { Use(); }

void TriggerDoor::Use() {
  // One transition, however many players walk in.
  if (_transitionStarted) return;
  _transitionStarted = true;
  // Saved at once, ahead of the delayed load, so the progress is stored before the scene changes.
  if (auto* progress = GameProgressManager::Instance()) progress->SaveProgress();
  // The callback captures nothing and looks Experience up when it fires, so it does not depend on
  // this door still existing half a second later.
  Tweens::DelayedCall(0.5f, [] {
    if (auto* experience = Experience::Instance()) experience->NextScene().Load(LoadSceneMode::Single);
  });
}
