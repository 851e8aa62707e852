/*
 * Slides the player-count panel upwards in two legs steered by two flags: `_moving` says that a
 * leg is under way and `_hasExited` says which one. Awake places the holder low and starts the
 * first leg, and Update advances it through Arrive. Exit starts a routine that sets both flags for
 * the second leg, at whose end the object is switched off.
 */
#include "flow/NoPlayersScreen.h"

#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "flow/PlayerCard.h"
#include "presentation/UIShake.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(NoPlayersScreen, Behaviour) {}

namespace {
// Heights are in the holder's anchored units and speeds in units a second. Coming in covers 1000
// units in about 0.29 s, and going out from -1000 to 0 takes about 0.33 s.
constexpr float kStartY = -2000.0f;
constexpr float kShownY = -1000.0f;
constexpr float kInSpeed = 3400.0f;
constexpr float kOutSpeed = 3000.0f;
}  // namespace

void NoPlayersScreen::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_modeSelectScreen", _modeSelectScreen);
  v.Field("_screenHolder", _screenHolder);
  v.Field("_appearSound", _appearSound);
}

void NoPlayersScreen::Awake() {
  if (GameObject* modes = _modeSelectScreen.get()) modes->SetActive(false);
  if (RectTransform* holder = _screenHolder.get())
    holder->SetAnchoredPosition(Vector2(holder->anchoredPosition().x, kStartY));
  _moving = true;
}

void NoPlayersScreen::Start() {
  eventSystem = Ref<EventSystem>(EventSystem::current());
  EffectSoundBankExtenstions::Play(_appearSound.get(), transform()->position());
  // Keys and pads start on the first card.
  if (EventSystem* es = eventSystem.get(); es && !es->currentSelectedGameObject())
    if (PlayerCard* first = GetComponentInChildren<PlayerCard>()) es->SetSelectedGameObject(first->gameObject());
}

void NoPlayersScreen::Arrive(float y, float bounce) {
  RectTransform* holder = _screenHolder.get();
  if (!holder) {
    _moving = false;
    return;
  }
  const Vector2 at = holder->anchoredPosition();
  const float speed = _hasExited ? kOutSpeed : kInSpeed;
  // The step is capped at the target, which makes the exact comparison below work. From -1010 with
  // a step of 56 the holder lands on -1000, not past it.
  holder->SetAnchoredPosition(Vector2(at.x, Mathf::MoveTowards(at.y, y, speed * Time::deltaTime())));
  if (holder->anchoredPosition().y != y) return;
  if (auto* shake = UIShake::Instance()) shake->ShakeY(bounce, 1.8f);
  _moving = false;
  // Gone off the top: the panel's work is done.
  if (_hasExited) gameObject()->SetActive(false);
}

void NoPlayersScreen::Update() {
  if (!_moving) return;
  if (!_hasExited) Arrive(kShownY, 0.4f);
  else Arrive(0.0f, 0.7f);
}

void NoPlayersScreen::Exit() { Routines::Start(ExitRoutine(), this); }

Routine NoPlayersScreen::ExitRoutine() {
  // Waits in real time, so a time scale of 0 does not hold up the exit.
  co_yield WaitForSecondsRealtime{0.1f};
  // If the first leg is still running, the panel heads for the second target from wherever it is.
  _hasExited = true;
  _moving = true;
  // The mode-select screen is switched on as the panel starts to leave, not once it has gone.
  if (GameObject* modes = _modeSelectScreen.get()) modes->SetActive(true);
}
