#include "flow/GameOverUI.h"

#include <string>

#include "core/routines/CoroutineUtils.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "presentation/TimeManager.h"
#include "progression/DataManager.h"

CO_REGISTER(GameOverUI, SingletonBehaviour<GameOverUI>) {}

void GameOverUI::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("gameWin", gameWin);
  v.Field("textFloorWin", textFloorWin);
  v.Field("btNext", btNext);
}

void GameOverUI::Start() {
  if (gameWin) gameWin->SetActive(false);
  if (btNext) _nextToken = btNext->onClick().Connect([this] { Next(); });
}

void GameOverUI::OnDestroy() {
  _nextToken.Reset();
  Super::OnDestroy();
}

bool GameOverUI::IsFloorClearedShown() const { return gameWin && gameWin->activeSelf(); }

void GameOverUI::GameWin() {
  const Ref<GameOverUI> self(this);
  Routines::Start(
      CoroutineUtils::AfterSeconds(0.16f,
                                   [self] {
                                     if (!self) return;
                                     GameOverUI* ui = self.get();
                                     if (ui->textFloorWin)
                                       ui->textFloorWin->SetText(
                                           "Floor " + std::to_string(DataManager::CurrentLevel() * 3) + " cleaned");
                                     ui->t = Time::timeScale();
                                     if (auto* time = TimeManager::Instance()) time->FreezeTime();
                                     else Time::SetTimeScale(0.0f);
                                     if (ui->gameWin) ui->gameWin->SetActive(true);
                                     if (EventSystem* events = EventSystem::current(); events && ui->btNext)
                                       events->SetSelectedGameObject(ui->btNext->gameObject());
                                   }),
      this);
}

void GameOverUI::Next() {
  if (!IsFloorClearedShown()) return;
  if (auto* time = TimeManager::Instance()) time->SnapTimeScaleTo(t);
  else Time::SetTimeScale(t);
  gameWin->SetActive(false);
}
