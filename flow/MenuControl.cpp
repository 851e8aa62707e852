/*
 * Runs the menu scene around one flag, `tap`, which is set from the press on play until the hero
 * arrives at the elevator. TapToPlay raises it, Update then holds the hero's right input until the
 * torso is far enough along, and Tap starts the timers that move the hero and camera and load the
 * run. Update also polls for the bot's press and the title key, both of which count only outside
 * the walk. The settings popup works beside this through its own two buttons and leaves the walk
 * alone.
 */
#include "flow/MenuControl.h"

#include "building/Elevator.h"
#include "building/FloorHolder.h"
#include "building/LevelGenerator.h"
#include "character/CharacterInput.h"
#include "character/CharacterMovement.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/services/Services.h"
#include "engine/time/Ease.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/ui/Button.h"
#include "flow/HeroBot.h"
#include "flow/HeroBotMenus.h"
#include "flow/LoadScene.h"
#include "flow/ads/AppOpenManager.h"
#include "flow/ads/VcManager.h"
#include "progression/DataManager.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(MenuControl, Behaviour) {}

namespace {
// A timer on game time that ends with `owner`: a tween of its scale to the scale it already has.
void After(Transform* owner, float seconds, std::function<void()> then) {
  Tweens::Scale(owner, owner->localScale(), seconds)->SetEase(Ease::Linear)->OnComplete(std::move(then));
}
}  // namespace

void MenuControl::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("character", character);
  v.Field("btTap", btTap);
  v.Field("camera", camera);
  v.Field("PopupSetting", PopupSetting);
  v.Field("_hoverOverSound", _hoverOverSound);
  v.Field("_settingButton", _settingButton);
  v.Field("_closeSettingButton", _closeSettingButton);
}

void MenuControl::Start() {
  if (auto* ads = VcManager::Instance()) ads->ShowBanner();
  if (auto* data = DataManager::Instance()) data->SetCurrentScence(CurrentScence::Menu);
  if (Transform* popup = PopupSetting.get()) popup->gameObject()->SetActive(false);
  // Each button is wired only if its reference is set, so a menu without the settings buttons
  // still starts and plays.
  if (Button* b = btTap.get()) _tokens.push_back(b->onClick().Connect([this] { TapToPlay(); }));
  if (Button* b = _settingButton.get()) _tokens.push_back(b->onClick().Connect([this] { SettingOn(); }));
  if (Button* b = _closeSettingButton.get()) _tokens.push_back(b->onClick().Connect([this] { SettingOff(); }));
  TapToPlayAnimation(1.0f);
  // The timers in Tap run on game time. A scale left at 0, as a pause sets it, would hold them for
  // ever and the run would not load.
  Time::SetTimeScale(1.0f);
  AppOpenManager::Instance().ShowAdIfAvailable();
}

void MenuControl::TapToPlayAnimation(float t) {
  Button* button = btTap.get();
  if (!button) return;
  Transform* shape = button->transform();
  // Each half starts from the other's completion, and the second one calls this method again, so
  // the pulse needs no counter. With t = 1 a full pulse takes 2 s. The button is looked up afresh
  // each round, and the pulse ends if it is gone.
  Tweens::Scale(shape, 0.4f, t)->SetEase(Ease::Linear)->OnComplete([this, shape, t] {
    Tweens::Scale(shape, 0.8f, t)->SetEase(Ease::Linear)->OnComplete([this, t] { TapToPlayAnimation(t); });
  });
}

void MenuControl::PlayClick() const {
  if (EffectSoundBank* click = _hoverOverSound.get()) EffectSoundBankExtenstions::Play(click, transform()->position());
}

void MenuControl::TapToPlay() {
  // Button and bot both come through here, so a press during a walk is dropped.
  if (tap) return;
  tap = true;
  if (Button* b = btTap.get()) b->gameObject()->SetActive(false);
  PlayClick();
  if (CharacterMovement* hero = character.get()) hero->ExitState();
}

void MenuControl::Update() {
  if (HeroBot::Enabled()) HeroBotMenus::CloseAdvert();
  if (HeroBot::Enabled() && !_botTapped && Time::timeSinceLevelLoad() > kBotTapAfter) {
    // Set before the press because `tap` goes false again on arrival. Without its own flag the bot
    // would start a second walk.
    _botTapped = true;
    TapToPlay();
  }
  // The way to the title is open only while no walk is under way.
  if (!tap && Input::GetKeyDown(kTitleKey)) {
    SceneManager::LoadScene("Title");
    return;
  }
  if (!tap) return;
  CharacterMovement* hero = character.get();
  CharacterInput* input = hero ? hero->Input() : nullptr;
  const Rigidbody* torso = hero ? hero->Torso() : nullptr;
  // A missing hero, input or torso leaves `tap` set, so the walk is tried again at the next frame.
  if (!input || !torso) return;
  // The input is renewed every frame of the walk. A torso at local x 3.69 still walks, and one at
  // 3.7 has arrived.
  if (torso->transform()->localPosition().x < kElevatorX) {
    input->right = true;
    return;
  }
  // Cleared before Tap, so one walk starts one set of timers. The right input is released too, or
  // the hero would be told to keep walking.
  tap = false;
  input->right = false;
  Tap();
}

Elevator* MenuControl::GroundFloorElevator() const {
  const LevelGenerator* building = LevelGenerator::Instance();
  const FloorHolder* floor = building ? building->GetFloorByIndex(0) : nullptr;
  return floor ? floor->GetElevator() : nullptr;
}

// The elevator lookup decides only the warning. Both timers start either way, so the run loads
// even in a building without an elevator.
void MenuControl::Tap() {
  // Floor 0's elevator opens for the hero once the elevators have their doors and glow.
  if (!GroundFloorElevator()) Debug::LogWarning("menu: the building has no ground-floor elevator");
  // The timer holds its own references and checks them when it fires, as the hero or camera may be
  // gone half a second later.
  Ref<CharacterMovement> hero = character;
  Ref<Camera> view = camera;
  After(transform(), 0.5f, [hero, view] {
    if (CharacterMovement* h = hero.get()) {
      Transform* t = h->transform();
      t->SetLocalPosition(Vector3(t->localPosition().x, t->position().y, 3.2f));
    }
    if (Camera* c = view.get()) {
      Transform* ct = c->transform();
      Tweens::LocalMoveY(ct, ct->position().y + 1.0f, 0.5f)->SetDelay(0.5f)->SetTarget(ct);
    }
  });
  // Counted from the same moment as the timer above, not after it. The camera starts to rise at
  // 0.5 + 0.5 = 1.0 s and needs until 1.5 s, so the load at 1.3 s falls within that move.
  After(transform(), 1.3f, [this] { LoadRun(); });
  Services::Analytics().LogEvent("TapToPlay");
}

void MenuControl::LoadRun() const {
  if (LoadScene* loader = LoadScene::Instance()) {
    loader->LoadSceneNew(2);
    return;
  }
  // Started in the menu itself (--scene Menu): no boot loader to show the bar.
  SceneManager::LoadScene(2);
}

void MenuControl::SettingOn() {
  if (Transform* popup = PopupSetting.get()) popup->gameObject()->SetActive(true);
  PlayClick();
  Services::Analytics().LogEvent("SettingOnClick");
}

void MenuControl::SettingOff() {
  PlayClick();
  Services::Analytics().LogEvent("SettingOffClick");
  // The popup stays open while the advert shows; either outcome closes it.
  const Ref<Transform> popup = PopupSetting;
  // Captures the popup's reference and not `this`, so the advert's callbacks do not depend on the
  // menu object. Without an advert manager it is called at once.
  auto close = [popup] {
    if (Transform* p = popup.get()) p->gameObject()->SetActive(false);
  };
  if (auto* ads = VcManager::Instance()) ads->ShowInterstitial(close, close);
  else close();
}
