#include "progression/NightmareLevel.h"

#include "engine/base/FieldVisitor.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "progression/OfficeArchitype.h"

CO_REGISTER(NightmareLevel, Behaviour) {}

void NightmareLevel::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_afterTime", _afterTime);
}

void NightmareLevel::Update() {
  if (_afterTime <= 0.0f) return;
  _afterTime -= Time::deltaTime();
  if (_afterTime <= 0.0f) PlayerPrefs::SetInt(OfficeArchitype::kHasBeenThroughNightmare, 1);
}

void NightmareLevel::OnDestroy() { PlayerPrefs::SetInt(OfficeArchitype::kHasBeenThroughNightmare, 1); }
