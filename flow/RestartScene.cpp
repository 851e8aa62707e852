/*
 * Polls the keyboard each frame and reloads the active scene under its own name. The two key paths
 * differ in what they do to the progress and the clock around that load: progress is cleared or
 * saved before LoadScene is called, and the time scale goes back to 1 after it.
 */
#include "flow/RestartScene.h"

#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "flow/HUDHolder.h"
#include "flow/PlayerManager.h"
#include "presentation/TimeManager.h"
#include "progression/GameProgressManager.h"
#include "progression/PlayerPromotion.h"

CO_REGISTER(RestartScene, Behaviour) {}

void RestartScene::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_isNarrativeScene", _isNarrativeScene);
}

void RestartScene::Start() {
  if (_isNarrativeScene)
    if (auto* hud = HUDHolder::Instance()) hud->QuickHide();
}

void RestartScene::Update() {
  if (!Input::GetKey(KeyCode::LeftControl)) return;
  const Scene* active = SceneManager::GetActiveScene();
  if (!active) return;
  // An owned copy, so the name stays valid whatever the load does to the scene object.
  const std::string name = active->name();
  if (Input::GetKeyDown(KeyCode::Backspace)) {
    if (GameProgressManager::Instance()) {
      GameProgressManager::ClearProgress();
      // Counted from PlayerManager, since the progress has just been cleared.
      if (const auto* players = PlayerManager::Instance(); players && players->totalPlayers > 1)
        GameProgressManager::AddSecondPlayer(nullptr);
    }
    SceneManager::LoadScene(name);
    Time::SetTimeScale(1.0f);
    const auto* time = TimeManager::Instance();
    // fixTime is in hundredths of a second: 2 gives a step of 0.02, and with no TimeManager the
    // step is 0.01.
    Time::SetFixedDeltaTime((time ? time->fixTime : 1.0f) * 0.01f);
    // Keeps a Delete pressed in the same frame from saving and loading again.
    return;
  }
  if (Input::GetKeyDown(KeyCode::Delete)) {
    if (auto* progress = GameProgressManager::Instance()) progress->SaveProgress();
    const auto* promotion = PlayerPromotion::Instance();
    Debug::Log("RESTART SCENE  promotionLevel " + std::to_string(promotion ? promotion->PromotionLevel() : 0) +
               "  promotionDoorLevel " + std::to_string(promotion ? promotion->PromotionDoorLevel() : 0));
    SceneManager::LoadScene(name);
    if (auto* time = TimeManager::Instance()) time->SnapTimeScaleTo(1.0f);
    else Time::SetTimeScale(1.0f);
  }
}
