/*
 * Polls Escape each frame and loads the configured scene.
 */
#include "flow/EscQuit.h"

#include "engine/base/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/platform/PlayerPrefs.h"
#include "progression/OfficeArchitype.h"

CO_REGISTER(EscQuit, Behaviour) {}

void EscQuit::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("disableIfIntro", disableIfIntro);
  v.Field("_nextScene", _nextScene);
}

void EscQuit::Start() {
  // Checked once, at the start: a flag that is set later in the same scene does not enable the
  // component again.
  if (disableIfIntro && PlayerPrefs::GetInt(OfficeArchitype::kHasBeenThroughNightmare) == 0) SetEnabled(false);
}

void EscQuit::Update() {
  if (Input::GetKeyDown(KeyCode::Escape)) _nextScene.Load();
}
