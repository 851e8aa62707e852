/*
 * Connects the panel's buttons to its operations and keeps the stored sound and music switches,
 * the icons and the audio in step. Start applies the stored values to the icons and audio; after
 * that each click flips the stored value and applies it again. Opening the panel goes through the
 * ad manager when there is one.
 */
#include "flow/SettingGame.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "flow/LoadScene.h"
#include "flow/ads/VcManager.h"
#include "presentation/MusicManager.h"
#include "progression/DataManager.h"
#include "sound/RuntimeSoundPool.h"

CO_REGISTER(SettingGame, Behaviour) {}

void SettingGame::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("btSound", btSound);
  v.Field("btMusic", btMusic);
  v.Field("panelSetting", panelSetting);
  v.Field("_soundButton", _soundButton);
  v.Field("_musicButton", _musicButton);
  v.Field("_pauseButton", _pauseButton);
  v.Field("_menuButton", _menuButton);
  v.Field("_closeButton", _closeButton);
}

// All icons go dark before one is lit, so no two show at once. An index outside the list, or an
// empty slot, leaves none showing.
void SettingGame::ShowIcon(const std::vector<Ref<GameObject>>& icons, int index) {
  for (const Ref<GameObject>& icon : icons)
    if (icon) icon->SetActive(false);
  if (index >= 0 && static_cast<size_t>(index) < icons.size() && icons[static_cast<size_t>(index)])
    icons[static_cast<size_t>(index)]->SetActive(true);
}

// A missing button is skipped, so a scene may wire up just some of them. The handler captures this
// object, which also holds the connection's token.
void SettingGame::Bind(const Ref<Button>& button, void (SettingGame::*action)()) {
  if (Button* b = button.get()) _tokens.push_back(b->onClick().Connect([this, action] { (this->*action)(); }));
}

void SettingGame::Start() {
  Bind(_soundButton, &SettingGame::Sound);
  Bind(_musicButton, &SettingGame::Music);
  Bind(_pauseButton, &SettingGame::PauseOn);
  Bind(_menuButton, &SettingGame::MainMenu);
  Bind(_closeButton, &SettingGame::HidePanel);
  // A stored value other than 0 or 1 reads as on, as every other test of the switches does.
  ShowIcon(btSound, DataManager::Sound() != 0 ? 1 : 0);
  ShowIcon(btMusic, DataManager::Music() != 0 ? 1 : 0);
  // Playing on from where it is: the one player survives the scene change and must not restart.
  if (auto* music = MusicManager::Instance())
    if (AudioSource* source = music->CurrentSource()) {
      // Music switched off is stopped outright here, whereas the Music button pauses it to keep
      // its place.
      if (DataManager::Music() == 0) source->Stop();
      else if (!source->isPlaying()) source->Play();
    }
  // The argument is the switch's state, true for on, despite the method's name.
  RuntimeSoundPool::Instance()->ClearSound(DataManager::Sound() != 0);
}

void SettingGame::Sound() {
  // Only 0 counts as off, so a stored 2 reads as on and this click turns it to 0.
  const bool on = DataManager::Sound() == 0;
  DataManager::SetSound(on ? 1 : 0);
  RuntimeSoundPool::Instance()->ClearSound(on);
  ShowIcon(btSound, on ? 1 : 0);
  Services::Analytics().LogEvent("SoundClick");
}

void SettingGame::Music() {
  const bool on = DataManager::Music() == 0;
  DataManager::SetMusic(on ? 1 : 0);
  // Paused, it resumes where it stopped.
  if (auto* music = MusicManager::Instance())
    if (AudioSource* source = music->CurrentSource()) {
      if (on) source->UnPause();
      else source->Pause();
      // Covers a source that UnPause did not bring back, such as one that Start had stopped.
      if (on && !source->isPlaying()) source->Play();
    }
  ShowIcon(btMusic, on ? 1 : 0);
  Services::Analytics().LogEvent("MusicClick");
}

void SettingGame::PauseOn() {
  const Ref<GameObject> panel = panelSetting;
  // Captures a copy of the reference instead of this object, so a callback that arrives late does
  // not reach into a destroyed component; the panel itself is checked when it runs.
  auto show = [panel] {
    if (GameObject* p = panel.get()) p->SetActive(true);
  };
  // The same action is passed for both callbacks, so the panel opens whichever of them is called.
  // With no ad manager it opens at once.
  if (auto* ads = VcManager::Instance()) ads->ShowInterstitial(show, show);
  else show();
  Services::Analytics().LogEvent("PauseGameClick");
}

void SettingGame::MainMenu() {
  // Scene 1 is the target either way; the loader is preferred when one exists.
  if (LoadScene* loader = LoadScene::Instance()) loader->LoadSceneNew(1);
  else SceneManager::LoadScene(1);
  Services::Analytics().LogEvent("PauseGameHomeClick");
}

void SettingGame::HidePanel() {
  if (GameObject* panel = panelSetting.get()) panel->SetActive(false);
}
