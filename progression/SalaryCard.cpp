/*
 * Lets the player pick a difficulty, provided the minimum wage allows it. Start connects the
 * button: selecting raises the card, deselecting lowers it, and every click goes to Fail, which
 * either passes on to SelectCard or marks the card rejected. SelectCard stores the difficulty in
 * the shared career record, saves it and tells the screen to leave.
 */
#include "progression/SalaryCard.h"

#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Ease.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "presentation/UIShake.h"
#include "progression/PlayerPromotion.h"
#include "progression/SalaryScreen.h"
#include "progression/UnlockManager.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(SalaryCard, Behaviour) {}

namespace {
constexpr float kScaledUp = 1.25f;
constexpr float kTween = 0.25f;
int MinimumWage() {
  // The live manager's value comes first; the stored one serves scenes that have no manager.
  if (const auto* unlocks = UnlockManager::Instance()) return unlocks->MinimumWage();
  return PlayerPrefs::GetInt(UnlockManager::kMinimumWage);
}
}  // namespace

void SalaryCard::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("salaryScreen", salaryScreen);
  v.Field("failSprite", failSprite);
  v.Field("_yesClickSound", _yesClickSound);
  v.Field("_noClickSound", _noClickSound);
  v.Field("_hoverOverSound", _hoverOverSound);
  v.Field("_descriptionText", _descriptionText);
  v.Field("_description", _description);
  v.Field("_border", _border);
  v.Field("_difficultyLevel", _difficultyLevel);
}

void SalaryCard::Awake() {
  if (GameObject* g = failSprite.get()) g->SetActive(false);
  if (GameObject* g = _border.get()) g->SetActive(false);
}

void SalaryCard::Start() {
  if (Button* b = GetComponent<Button>()) {
    _tokens.push_back(b->onSelect().Connect([this] { ScaleIncrease(); }));
    _tokens.push_back(b->onDeselect().Connect([this] { DecreaseIncrease(); }));
    // Fail is the handler for accepted clicks too, as it makes the decision.
    _tokens.push_back(b->onClick().Connect([this] { Fail(); }));
  }
}

void SalaryCard::ShowDescription() const {
  if (Text* t = _descriptionText.get()) t->SetText(_hasFailed ? kRejected : _description);
}

void SalaryCard::ScaleIncrease() {
  // SalaryScreen raises its start card directly, so a select event may follow on a raised card.
  // The flag keeps the tween and hover sound from starting twice, while the border and text are
  // still refreshed.
  if (!hasIncreased) {
    // Scaling the duration keeps the growth at a quarter of a real second: at a time scale of 0.5
    // the tween gets 0.125 s.
    Tweens::Scale(transform(), kScaledUp, kTween * Time::timeScale())->SetEase(Ease::OutQuad);
    if (EffectSoundBank* s = _hoverOverSound.get()) EffectSoundBankExtenstions::Play(s, transform()->position());
    hasIncreased = true;
  }
  if (!_hasFailed)
    if (GameObject* g = _border.get()) g->SetActive(true);
  ShowDescription();
}

void SalaryCard::DecreaseIncrease() {
  if (!hasIncreased) return;
  Tweens::Scale(transform(), 1.0f, kTween * Time::timeScale())->SetEase(Ease::OutQuad);
  hasIncreased = false;
  if (GameObject* g = _border.get()) g->SetActive(false);
}

void SalaryCard::Fail() {
  // An equal wage is enough: with level 3, a wage of 3 is accepted and 2 is rejected. The wage is
  // read on each press, so an earlier rejection does not block a later acceptance.
  if (MinimumWage() >= _difficultyLevel) {
    SelectCard();
    return;
  }
  if (GameObject* g = failSprite.get()) g->SetActive(true);
  if (GameObject* g = _border.get()) g->SetActive(false);
  // Must be set before ShowDescription, which picks the rejected text by this flag.
  _hasFailed = true;
  ShowDescription();
  if (EffectSoundBank* s = _noClickSound.get()) EffectSoundBankExtenstions::Play(s, transform()->position());
  if (auto* shake = UIShake::Instance()) shake->ShakeRumble(0.4f, 1.0f, 2.0f, 1.0f);
}

void SalaryCard::SelectCard() {
  Debug::Log("Select card with difficulty " + std::to_string(_difficultyLevel));
  if (EffectSoundBank* s = _yesClickSound.get()) EffectSoundBankExtenstions::Play(s, transform()->position());
  // Set before the save, which writes this static to the store. With no record instance the choice
  // lives in memory only.
  PlayerPromotion::difficultyLevel = _difficultyLevel;
  if (auto* record = PlayerPromotion::Instance()) record->SavePlayerPromotion();
  // Exit ignores repeated calls, so a second press does not start another departure.
  if (SalaryScreen* screen = salaryScreen.get()) screen->Exit();
}
