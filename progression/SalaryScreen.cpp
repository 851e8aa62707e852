/*
 * Slides the salary question in, guards the selection while it is shown, and slides it out after a
 * choice. Awake places the holder below its resting height and Update moves it each frame until it
 * reaches its target. Exit, called by the chosen card, starts Leave, which after a short delay
 * switches the target and shows the next screen. The moving, leaving and exited flags tell Update
 * which of these phases applies.
 */
#include "progression/SalaryScreen.h"

#include <algorithm>

#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "flow/HeroBot.h"
#include "flow/HeroBotKeyboardRoad.h"
#include "presentation/UIShake.h"
#include "progression/SalaryCard.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(SalaryScreen, Behaviour) {}

void SalaryScreen::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_architypeScreen", _architypeScreen);
  v.Field("_welcomeScreenHolder", _welcomeScreenHolder);
  v.Field("_startCard", _startCard);
  v.Field("_appearSound", _appearSound);
  v.Field("_salaryCards", _salaryCards);
}

void SalaryScreen::Awake() {
  if (GameObject* a = _architypeScreen.get()) a->SetActive(false);
  if (RectTransform* holder = _welcomeScreenHolder.get())
    holder->SetAnchoredPosition(Vector2(holder->anchoredPosition().x, kStartY));
  _moving = true;
}

void SalaryScreen::Start() {
  eventSystem = Ref<EventSystem>(EventSystem::current());
  if (SalaryCard* start = _startCard.get()) {
    // Called directly, so the start card is raised even without an event system.
    start->ScaleIncrease();
    if (EventSystem* events = eventSystem.get()) {
      events->firstSelectedGameObject = Ref<GameObject>(start->gameObject());
      events->SetSelectedGameObject(start->gameObject());
    }
  }
  if (EffectSoundBank* s = _appearSound.get()) EffectSoundBankExtenstions::Play(s, transform()->position());
}

void SalaryScreen::Update() {
  EventSystem* events = eventSystem.get();
  // The guard ends as soon as Exit is called, not when the screen begins to move.
  if (!_hasExited && !_leaving && events) {
    const GameObject* selected = events->currentSelectedGameObject();
    const bool onCard = std::any_of(_salaryCards.begin(), _salaryCards.end(), [selected](const Ref<SalaryCard>& c) {
      return c && selected && c->gameObject() == selected;
    });
    // No selection at all also counts as lost. Focus returns to the start card, if there is one.
    if (!onCard) {
      Debug::LogError("Lost selection ");
      if (SalaryCard* start = _startCard.get()) events->SetSelectedGameObject(start->gameObject());
    }
    // The bot submits only once the screen has arrived.
    if (HeroBot::Enabled() && !_moving) HeroBotKeyboardRoad::SubmitSelection();
  }
  RectTransform* holder = _welcomeScreenHolder.get();
  if (!_moving || !holder) return;
  // Arrival covers 1000 units, from -2000 to -1000, at 3400 per second, about 0.29 s; leaving
  // covers the next 1000 up to 0 at 3000 per second, about 0.33 s.
  const float target = _hasExited ? 0.0f : kShownY;
  const float speed = _hasExited ? 3000.0f : 3400.0f;
  const Vector2 at = holder->anchoredPosition();
  const float y = Mathf::MoveTowards(at.y, target, speed * Time::deltaTime());
  holder->SetAnchoredPosition(Vector2(at.x, y));
  // The exact comparison works because MoveTowards returns the target itself once it is within one
  // step.
  if (y != target) return;
  // A bump at each stop: a small one on arrival, a bigger one as the screen leaves.
  if (auto* shake = UIShake::Instance()) shake->ShakeY(_hasExited ? 0.7f : 0.4f, 1.8f);
  _moving = false;
}

void SalaryScreen::Exit() {
  if (_leaving || _hasExited) return;
  // Set at once, while _hasExited follows 0.1 s later; this blocks a second Exit in between.
  _leaving = true;
  StartCoroutine(Leave());
}

Routine SalaryScreen::Leave() {
  co_yield WaitForSecondsRealtime{0.1f};
  _hasExited = true;
  // Restarts the movement that Update ended on arrival.
  _moving = true;
  for (const Ref<SalaryCard>& card : _salaryCards)
    if (SalaryCard* c = card.get()) c->SetEnabled(false);
  if (GameObject* a = _architypeScreen.get()) a->SetActive(true);
}
