/*
 * Drives a selectable card that leads to another scene. Start settles the lock from stored
 * preferences and connects the button's signals to the card's own handlers. Selecting enlarges the
 * card and writes its name and description into the text fields, deselecting shrinks it again, and
 * hasIncreased keeps the two in step. A click goes to SelectCard, which either refuses with a
 * sound or leaves for the scene picked by NextScene.
 */
#include "progression/JobCard.h"

#include <algorithm>

#include "engine/base/FieldVisitor.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Ease.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GameModeScreenTransition.h"
#include "progression/GameProgressManager.h"
#include "progression/GameState.h"
#include "progression/UnlockManager.h"
#include "sound/EffectSoundBank.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(JobCard, Behaviour) {}

namespace {
constexpr float kScaledUp = 1.25f;
constexpr float kTween = 0.25f;
}  // namespace

void JobCard::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_descriptionText", _descriptionText);
  v.Field("_description", _description);
  v.Field("_border", _border);
  v.Field("_isCustomModeCard", _isCustomModeCard);
  v.Field("_lockedOverlay", _lockedOverlay);
  v.Field("_nextScene", _nextScene);
  v.Field("_gameModeTrans", _gameModeTrans);
  v.Field("_clickSound", _clickSound);
  v.Field("_hoverOverSound", _hoverOverSound);
  v.Field("_noSound", _noSound);
  v.Field("_nameText", _nameText);
  v.Field("_name", _name);
}

void JobCard::Awake() {
  // Hidden from the outset, so the border shows only once the card has been selected.
  if (GameObject* b = _border.get()) b->SetActive(false);
}

void JobCard::Start() {
  // Other cards skip this and keep the default of unlocked.
  if (_isCustomModeCard) {
    // The stored flag decides first. Failing that, a positive Archetype_Unlock_Conservative value
    // opens the card, and without an UnlockManager the flag is written here, so the next Start
    // takes this first branch.
    if (PlayerPrefs::HasKey(UnlockManager::hasUnlockedCustomGameKey) &&
        PlayerPrefs::GetInt(UnlockManager::hasUnlockedCustomGameKey) != 0) {
      _isLocked = false;
    } else if (PlayerPrefs::GetInt("Archetype_Unlock_Conservative") > 0) {
      // The editor opens for good, as six bosses would open it.
      if (auto* unlocks = UnlockManager::Instance()) unlocks->TryUnlockCustomGame(6);
      else PlayerPrefs::SetInt(UnlockManager::hasUnlockedCustomGameKey, 1);
      _isLocked = false;
    } else {
      _isLocked = true;
    }
  }
  if (GameObject* overlay = _lockedOverlay.get()) overlay->SetActive(_isLocked);
  if (Button* b = GetComponent<Button>()) {
    _tokens.push_back(b->onSelect().Connect([this] { OnSelected(); }));
    _tokens.push_back(b->onDeselect().Connect([this] { OnDeselected(); }));
    _tokens.push_back(b->onClick().Connect([this] { SelectCard(); }));
  }
}

void JobCard::OnSelected() {
  // A repeated select does not restart the tween or the sound, but the border and the texts are
  // still refreshed.
  if (!hasIncreased) {
    // The tween runs on scaled time, so its length is multiplied by the time scale to last 0.25 s
    // of real time: at a scale of 0.5 it gets 0.125 scaled seconds.
    Tweens::Scale(transform(), kScaledUp, kTween * Time::timeScale())->SetEase(Ease::OutQuad);
    if (EffectSoundBank* s = _hoverOverSound.get()) EffectSoundBankExtenstions::Play(s, transform()->position());
    hasIncreased = true;
  }
  if (GameObject* b = _border.get()) b->SetActive(true);
  if (Text* t = _descriptionText.get()) t->SetText(_description);
  if (Text* t = _nameText.get()) t->SetText(_name);
}

void JobCard::OnDeselected() {
  if (!hasIncreased) return;
  Tweens::Scale(transform(), 1.0f, kTween * Time::timeScale())->SetEase(Ease::OutQuad);
  hasIncreased = false;
  if (GameObject* b = _border.get()) b->SetActive(false);
}

const SceneReference& JobCard::NextScene() const {
  // Static because the method returns a reference, which must outlive the call.
  static const SceneReference kNone;
  // Has to come before the clamp below, whose upper bound would be -1 for an empty list.
  if (_nextScene.empty()) return kNone;
  const GameState* state = GameProgressManager::CurrentGameState();
  const int players = state ? state->NumPlayers() : 1;
  // One player takes entry 0 and two take entry 1. With a single scene in the list, two players
  // give clamp(1, 0, 0) and share entry 0; a count of 0 also ends at entry 0.
  return _nextScene[static_cast<size_t>(std::clamp(players - 1, 0, static_cast<int>(_nextScene.size()) - 1))];
}

void JobCard::SelectCard() {
  // A locked card can still be selected and read; only the choice is refused.
  if (_isLocked) {
    if (EffectSoundBank* s = _noSound.get()) EffectSoundBankExtenstions::Play(s, transform()->position());
    return;
  }
  if (EffectSoundBank* s = _clickSound.get()) EffectSoundBankExtenstions::Play(s, transform()->position());
  GameModeScreenTransition* transition = _gameModeTrans.get();
  // Without a transition object the scene is loaded at once.
  if (!transition) {
    NextScene().Load();
    return;
  }
  transition->SetNextScene(NextScene());
  transition->StartTransition();
}
