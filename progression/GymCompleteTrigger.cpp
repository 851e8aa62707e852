/*
 * Polls two lists of movement triggers each frame and, once all of them have reached their counts,
 * runs a one-off ending. Update latches the result before it starts the Complete routine. That
 * routine stores the training flag first, then spends 2.5 seconds on the music fade and the sound
 * before it starts the wipe.
 */
#include "progression/GymCompleteTrigger.h"

#include "building/PlayerMovementTrigger.h"
#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Transform.h"
#include "flow/SceneFadeOutWipe.h"
#include "presentation/MusicManager.h"
#include "progression/DataManager.h"
#include "progression/OfficeArchitype.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(GymCompleteTrigger, Behaviour) {}

void GymCompleteTrigger::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_triggers100", _triggers100);
  v.Field("_triggers10", _triggers10);
  v.Field("_sound", _sound);
}

void GymCompleteTrigger::Start() {
  // The hero trains here: the saved-run holder outlives the menus before, which set their own kind.
  if (auto* data = DataManager::Instance()) data->SetCurrentScence(CurrentScence::None);
}

bool GymCompleteTrigger::IsComplete() const {
  // An unset entry counts as done, so two empty lists would be complete on the first Update.
  for (const auto& t : _triggers100)
    if (t && t->TriggerCount() < 100) return false;
  for (const auto& t : _triggers10)
    if (t && t->TriggerCount() < 10) return false;
  return true;
}

void GymCompleteTrigger::Update() {
  if (_hasTriggered || !IsComplete()) return;
  // Set before the routine starts, so the frames that pass during its waits don't start it again.
  _hasTriggered = true;
  StartCoroutine(Complete());
}

Routine GymCompleteTrigger::Complete() {
  // Written and saved before the first wait, so leaving the scene during the ending does not lose
  // it.
  PlayerPrefs::SetInt(OfficeArchitype::kGorvaldTrainingComplete, 1);
  PlayerPrefs::Save();
  if (auto* music = MusicManager::Instance()) music->FadeOut();
  co_yield WaitForSeconds{1.0f};
  if (EffectSoundBank* s = _sound.get()) EffectSoundBankExtenstions::Play(s, transform()->position());
  co_yield WaitForSeconds{1.5f};
  // Stays null when a link from the manager to the head is missing; the wipe is started all the
  // same.
  Transform* head = nullptr;
  if (const auto* units = UnitManager::Instance())
    if (Unit* hero = units->GetHero())
      if (CharacterMovement* m = hero->Movement(); m && m->Head()) head = m->Head()->transform();
  if (auto* wipe = SceneFadeOutWipe::Instance()) wipe->FadeOut(head);
}
