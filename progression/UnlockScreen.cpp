/*
 * Builds a row of panels for what the career has just earned and then moves the whole row
 * sideways. Start wires the button and starts SetUpUnlocks, which adds the panels, records the
 * unlocks and closes the career; the panel count kept by AddPanel tells Continue when the last one
 * has been passed. The order inside SetUpUnlocks matters, because recording the unlocks changes
 * the very flags by which the panels are chosen.
 */
#include "progression/UnlockScreen.h"

#include "engine/assets/Instantiate.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Ease.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "flow/HeroBot.h"
#include "flow/HeroBotKeyboardRoad.h"
#include "progression/GameProgressManager.h"
#include "progression/OfficeArchitype.h"
#include "progression/PlayerPromotion.h"
#include "progression/UnlockArchitypeUI.h"
#include "progression/UnlockManager.h"

CO_REGISTER(UnlockScreen, Behaviour) {}

void UnlockScreen::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_architypeUnlockPrefab", _architypeUnlockPrefab);
  v.Field("_customGameUnlockPrefab", _customGameUnlockPrefab);
  v.Field("_archetypeScene", _archetypeScene);
  v.Field("_continueButton", _continueButton);
}

void UnlockScreen::Start() {
  if (GameObject* go = _continueButton.get()) {
    if (Button* b = go->GetComponent<Button>()) _tokens.push_back(b->onClick().Connect([this] { Continue(); }));
    if (EventSystem* events = EventSystem::current()) {
      events->firstSelectedGameObject = Ref<GameObject>(go);
      events->SetSelectedGameObject(go);
    }
  }
  StartCoroutine(SetUpUnlocks());
}

GameObject* UnlockScreen::AddPanel(GameObject* original) {
  if (!original) return nullptr;
  GameObject* go = Instantiate(original, transform()->position(), transform()->rotation());
  if (!go) return nullptr;
  go->transform()->SetParent(transform(), false);
  go->transform()->SetLocalScale(Vector3::one);
  // Successive panels stand one screen width apart.
  if (auto* rect = go->GetComponent<RectTransform>())
    rect->SetAnchoredPosition(Vector2(kScreenWidth * _numberOfUnlocks, 0));
  // Counts created panels only, so a missing prefab leaves no gap: the panels stand at 0, 1920,
  // 3840 and so on.
  _numberOfUnlocks++;
  return go;
}

Routine UnlockScreen::SetUpUnlocks() {
  co_yield WaitForSecondsRealtime{Time::fixedDeltaTime()};
  if (auto* unlocks = UnlockManager::Instance()) {
    const auto& list = unlocks->Archetypes();
    for (size_t i = 0; i < list.size(); i++) {
      OfficeArchitype* a = list[i].get();
      if (!a || unlocks->IsUnlocked(static_cast<int>(i))) continue;
      // These are the same two limits that UnlockArchetypes applies, so the panels match what it
      // unlocks below.
      if (PlayerPromotion::overallPromotionLevel < a->PromotionLevel() ||
          PlayerPromotion::bossesDefeated < a->BossLevel())
        continue;
      if (GameObject* panel = AddPanel(_architypeUnlockPrefab.get()))
        if (auto* ui = panel->GetComponent<UnlockArchitypeUI>()) ui->SetArchetype(a);
    }
    // Comes after the loop, since it sets the flags by which the loop tells new archetypes from
    // old ones.
    unlocks->UnlockArchetypes();
    // TryUnlockCustomGame also returns true for an earlier unlock, so the flag is asked first;
    // otherwise the panel would appear again for a mode already open.
    if (!unlocks->HasUnlockedCustomGame() && unlocks->TryUnlockCustomGame(PlayerPromotion::bossesDefeated))
      AddPanel(_customGameUnlockPrefab.get());
  }
  co_yield WaitForSecondsRealtime{0.1f};
  // Kept until last: the steps above still read the promotion level and boss count of the career
  // being closed.
  if (auto* promotion = PlayerPromotion::Instance()) promotion->ResetPromotion();
  GameProgressManager::ClearProgress();
  _setUp = true;
}

void UnlockScreen::Continue() {
  if (GameObject* go = _continueButton.get())
    Tweens::PunchScale(go->transform(), Vector3(0.25f, 0.25f, 0), 0.25f * Time::timeScale(), 10, 1.0f);
  // With three panels, two presses slide to -1920 and -3840 and the third loads the scene. With a
  // single panel the first press loads it.
  if (_numberOfClicks + 1 >= _numberOfUnlocks) {
    _archetypeScene.Load();
    return;
  }
  // The screen is laid out by its anchors: the slide moves its anchored position.
  const float x = -kScreenWidth * static_cast<float>(_numberOfClicks + 1);
  if (auto* rect = GetComponent<RectTransform>())
    UiTweens::AnchorPos(rect, Vector2(x, rect->anchoredPosition().y), 0.5f * Time::timeScale())->SetEase(Ease::OutQuad);
  else Tweens::LocalMoveX(transform(), x, 0.5f * Time::timeScale())->SetEase(Ease::OutQuad);
  // The next target comes from this count and not from the present position, so a press during a
  // slide still ends on a whole panel.
  _numberOfClicks++;
}
