/*
 * Decides once in Start whether the gym offer applies, then waits in LateUpdate for the usual
 * button to become visible and swaps it for the gym's.
 */
#include "flow/VictoryScreenGymOption.h"

#include "engine/base/FieldVisitor.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "progression/OfficeArchitype.h"
#include "progression/PlayerPromotion.h"

CO_REGISTER(VictoryScreenGymOption, Behaviour) {}

void VictoryScreenGymOption::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_oldButton", _oldButton);
  v.Field("_gymButton", _gymButton);
}

void VictoryScreenGymOption::Start() {
  // Difficulty 1 turns the component off; difficulty 2 with no finished training recorded leaves
  // it waiting.
  if (PlayerPromotion::difficultyLevel < kGymDifficulty ||
      PlayerPrefs::GetInt(OfficeArchitype::kGorvaldTrainingComplete) > 0) {
    SetEnabled(false);
    return;
  }
  _tryChangeOptions = true;
}

void VictoryScreenGymOption::LateUpdate() {
  if (!_tryChangeOptions) return;
  GameObject* old = _oldButton.get();
  // The old button counts as shown only when its parents are active too. The flag stays set, so a
  // button that is switched on again is swapped again.
  if (!old || !old->activeInHierarchy()) return;
  old->SetActive(false);
  if (GameObject* gym = _gymButton.get()) gym->SetActive(true);
}
