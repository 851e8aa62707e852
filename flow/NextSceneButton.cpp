/*
 * Splits a press into two steps. Click, submit and mouse all lead to Press, which raises
 * `_hasClicked` and plays the sound, and Update then loads the scene that Target picks.
 */
#include "flow/NextSceneButton.h"

#include "engine/base/FieldVisitor.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "flow/HeroBot.h"
#include "flow/HeroBotKeyboardRoad.h"
#include "progression/OfficeArchitype.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(NextSceneButton, Behaviour) {}

void NextSceneButton::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_nextScene", _nextScene);
  v.Field("_skipToIfHasPassedNightmare", _skipToIfHasPassedNightmare);
  v.Field("_sound", _sound);
}

void NextSceneButton::Start() {
  if (Button* b = GetComponent<Button>()) _tokens.push_back(b->onClick().Connect([this] { Press(); }));
}

void NextSceneButton::OnSubmit() { Press(); }
void NextSceneButton::MouseSubmit() { Press(); }

void NextSceneButton::Press() {
  _hasClicked = true;
  if (EffectSoundBank* s = _sound.get()) EffectSoundBankExtenstions::Play(s, transform()->position());
}

const SceneReference& NextSceneButton::Target() const {
  // Skipping ahead needs both a saved value above 0 and a valid skip scene, so a button without
  // one keeps its usual target.
  if (PlayerPrefs::GetInt(OfficeArchitype::kHasBeenThroughNightmare) > 0 && _skipToIfHasPassedNightmare.IsValid())
    return _skipToIfHasPassedNightmare;
  return _nextScene;
}

void NextSceneButton::Update() {
  // The bot submits only while no press is pending.
  if (HeroBot::Enabled() && !_hasClicked) HeroBotKeyboardRoad::SubmitSelection();
  if (!_hasClicked) return;
  // Lowered before the load, so several presses between two updates open the scene once.
  _hasClicked = false;
  Target().Load();
}
