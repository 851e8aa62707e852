/*
 * Records the nightmare as seen in PlayerPrefs, either when a countdown runs out or when the level
 * is destroyed.
 */
#include "progression/NightmareLevel.h"

#include "engine/base/FieldVisitor.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "progression/DataManager.h"
#include "progression/OfficeArchitype.h"

CO_REGISTER(NightmareLevel, SingletonBehaviour<NightmareLevel>) {}

void NightmareLevel::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_afterTime", _afterTime);
}

void NightmareLevel::Awake() {
  Super::Awake();
  // The players walk here: the data holder outlives the menus before, which set their own kind.
  if (auto* data = DataManager::Instance()) data->SetCurrentScence(CurrentScence::None);
}

void NightmareLevel::Update() {
  // A spent countdown stops here, so Update writes the flag only on the frame that crosses zero:
  // 0.01 left and a 0.02 frame give -0.01.
  if (_afterTime <= 0.0f) return;
  _afterTime -= Time::deltaTime();
  if (_afterTime <= 0.0f) PlayerPrefs::SetInt(OfficeArchitype::kHasBeenThroughNightmare, 1);
}

void NightmareLevel::OnDestroy() {
  Super::OnDestroy();
  PlayerPrefs::SetInt(OfficeArchitype::kHasBeenThroughNightmare, 1);
}
