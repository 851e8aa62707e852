/*
 * Runs the ending as one coroutine: StartVictory marks the win and starts VictoryRoutine, which
 * slows time, lifts the camera through StepCamera and then shows either a career choice or the
 * custom game's message and buttons. Start has to run first, because it finds the camera, gathers
 * the delayed buttons and decides which career choice applies. The remaining public methods are
 * what the buttons call; those that close a career save it before they clear the run and load the
 * next scene.
 */
#include "flow/VictoryScreen.h"

#include <cmath>
#include <string>

#include "building/CustomGameManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/HUDHolder.h"
#include "flow/editor/CustomGameSetupUI.h"
#include "presentation/AppearAfterTime.h"
#include "presentation/CameraFloorMovement.h"
#include "presentation/MusicManager.h"
#include "presentation/TimeManager.h"
#include "progression/GameProgressManager.h"
#include "progression/OfficeArchitype.h"
#include "progression/PlayerPromotion.h"
#include "progression/UnlockManager.h"

CO_REGISTER(VictoryScreen, SingletonBehaviour<VictoryScreen>) {}

void VictoryScreen::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_victoryMusic", _victoryMusic);
  v.Field("_victoryMusicLow", _victoryMusicLow);
  v.Field("_sceneUnlock", _sceneUnlock);
  v.Field("_sceneNewCareer", _sceneNewCareer);
  v.Field("_sceneGym", _sceneGym);
  v.Field("_sceneEditCustomGame", _sceneEditCustomGame);
  v.Field("_cameraTransform", _cameraTransform);
  v.Field("_firstChoice", _firstChoice);
  v.Field("_gorvaldChoice", _gorvaldChoice);
  v.Field("_gorvaldArchitype", _gorvaldArchitype);
  v.Field("_customGameScreen", _customGameScreen);
  v.Field("_customGameText", _customGameText);
  v.Field("_customGameTextViewportSize", _customGameTextViewportSize);
  v.Field("_crawlInitialDelay", _crawlInitialDelay);
  v.Field("_crawlSpeed", _crawlSpeed);
}

void VictoryScreen::Start() {
  _customGameAppearingChoiceButtons.clear();
  // Passing true takes in inactive children as well, since the screen may still be switched off at
  // this point.
  if (GameObject* screen = _customGameScreen.get())
    for (AppearAfterTime* appear : screen->GetComponentsInChildren<AppearAfterTime>(true))
      _customGameAppearingChoiceButtons.emplace_back(appear);
  // A live CameraFloorMovement wins over the camera set in the scene; the scene's one stays only
  // when there is no such instance.
  if (auto* camera = CameraFloorMovement::Instance()) _cameraTransform = Ref<Transform>(camera->transform());
  const GameProgressManager* progress = GameProgressManager::Instance();
  // A missing progress manager or an unset _gorvaldArchitype counts as an ordinary run.
  _isGorvaldRun = progress && _gorvaldArchitype && progress->StartingArchitype() == _gorvaldArchitype.get();
}

// HasWon turns true here, at least three real seconds before any choice shows. Each call starts
// its own routine, so one victory needs one call.
void VictoryScreen::StartVictory() {
  Debug::Log("Victory");
  Debug::LogDebug("victory: starts at frame " + std::to_string(Time::frameCount()));
  _hasWon = true;
  Routines::Start(VictoryRoutine(), this);
}

float VictoryScreen::CameraY() const {
  const Transform* camera = _cameraTransform.get();
  return camera ? camera->position().y : 0.0f;
}

// The constant step makes sure the camera arrives, which easing alone would only approach; the
// easing makes the start quicker. With 10 units to go and a dt of 0.02, the step leaves 9.99 and
// the easing takes 0.4% of that, leaving about 9.95. Unscaled time keeps the rise independent of
// the slowed game.
void VictoryScreen::StepCamera(float yTarget) {
  Transform* camera = _cameraTransform.get();
  if (!camera) return;
  const float dt = Time::unscaledDeltaTime();
  Vector3 position = camera->position();
  const Vector3 target(position.x, yTarget, position.z);
  position = Vector3::MoveTowards(position, target, 0.5f * dt);
  position = Vector3::Lerp(position, target, Mathf::Clamp01(0.2f * dt));
  camera->SetPosition(position);
}

void VictoryScreen::EnableCustomGameButtons() {
  for (const Ref<AppearAfterTime>& appear : _customGameAppearingChoiceButtons)
    if (appear) appear->SetEnabled(true);
  // VictoryRoutine reads this flag so that a held key and the end of the crawl do not both enable
  // the buttons.
  _hasShownCustomGameButtons = true;
}

Routine VictoryScreen::VictoryRoutine() {
  // The floor movement is switched off first, so that it does not steer the camera against
  // StepCamera.
  if (auto* camera = CameraFloorMovement::Instance()) camera->SetEnabled(false);
  if (auto* music = MusicManager::Instance()) music->FadeOut();
  if (auto* time = TimeManager::Instance()) time->LerpTimeScaleTo(0.1f);
  // Real seconds, because at a time scale of 0.1 three game seconds would last about thirty.
  co_yield WaitForSecondsRealtime{3.0f};

  if (auto* time = TimeManager::Instance()) time->LerpTimeScaleTo(1.0f);
  if (auto* hud = HUDHolder::Instance()) hud->Hide();
  // CameraY gives 0 without a camera, so yTarget would be 10 and the height comparison alone would
  // never end the loops below. This flag and the repeated check of _cameraTransform skip or leave
  // them instead.
  const bool hasCamera = static_cast<bool>(_cameraTransform);
  const float yTarget = CameraY() + kRise;

  // The rise is cut into three stretches by the distance left: the music starts after 3 of the 10
  // units, the choices show after 8.6, and the last loop finishes the climb.
  while (hasCamera && _cameraTransform && CameraY() < yTarget - 7.0f) {
    StepCamera(yTarget);
    co_yield nullptr;
  }
  if (auto* music = MusicManager::Instance()) music->FadeInVictory(_victoryMusic.get(), _victoryMusicLow.get());
  while (hasCamera && _cameraTransform && CameraY() < yTarget - 1.4f) {
    StepCamera(yTarget);
    co_yield nullptr;
  }

  bool crawls = false;
  float crawlTarget = 0.0f;
  const CustomGameManager* custom = CustomGameManager::Instance();
  // Remembered now, as the routine yields many times before it needs the answer again.
  const bool isCustomGame = custom != nullptr;
  if (custom) {
    if (GameObject* screen = _customGameScreen.get()) screen->SetActive(true);
    // The buttons are held back while the message crawls; EnableCustomGameButtons brings them
    // later.
    for (const Ref<AppearAfterTime>& appear : _customGameAppearingChoiceButtons)
      if (appear) appear->SetEnabled(false);
    // A copy, so the text does not depend on the manager after the routine yields.
    const std::string message = custom->LoadedGame().victoryMessage;
    if (Text* text = _customGameText.get(); text && !message.empty()) {
      text->SetText(message);
      // The new text is given until the end of the frame to be laid out before its height is read.
      // The component is then fetched again, since it may have gone in the meantime.
      co_yield WaitForEndOfFrame{};
      if (Text* laidOut = _customGameText.get()) {
        // The text's box grows to the laid-out message, as a fitted text box does.
        if (auto* rect = laidOut->GetComponent<RectTransform>()) {
          // Axis 1 is the vertical one; the height read next must already be that of the whole
          // message.
          rect->SetSizeWithCurrentAnchors(1, laidOut->preferredHeight());
          const float h = rect->rect().height;
          const float y = rect->anchoredPosition().y;
          // The crawl stops when the text has moved by the part that does not fit. With h = 800, y
          // = 0 and a viewport of 500, the target is 800 - 500 = 300; a message 400 high fits and
          // does not crawl.
          crawlTarget = h + y - std::fabs(std::fabs(y) - _customGameTextViewportSize);
          crawls = _customGameTextViewportSize < std::fabs(h + y);
        }
      }
    }
  } else if (GameObject* choice = _isGorvaldRun ? _gorvaldChoice.get() : _firstChoice.get()) {
    choice->SetActive(true);
  }

  while (hasCamera && _cameraTransform && CameraY() < yTarget) {
    StepCamera(yTarget);
    co_yield nullptr;
  }
  // A career ending is complete here: its choice was switched on before the last stretch of the
  // rise.
  if (!isCustomGame) co_return;

  if (crawls) {
    co_yield WaitForSecondsRealtime{_crawlInitialDelay};
    for (;;) {
      // Looked up again each frame, so a text destroyed during the crawl ends the loop and the
      // buttons still come.
      Text* text = _customGameText.get();
      auto* rect = text ? text->GetComponent<RectTransform>() : nullptr;
      if (!rect) break;
      Vector2 at = rect->anchoredPosition();
      // MoveTowards stops exactly on the target, so this test is met without overshoot.
      if (at.y >= crawlTarget) break;
      const bool held = Input::anyKey();
      if (held && !_hasShownCustomGameButtons) EnableCustomGameButtons();
      // At the default 30 units a second, 300 units take 10 seconds; with a key held it is 240 a
      // second, or 1.25 seconds.
      at.y = Mathf::MoveTowards(at.y, crawlTarget,
                                _crawlSpeed * Time::unscaledDeltaTime() * (held ? kKeyHeldCrawlFactor : 1.0f));
      rect->SetAnchoredPosition(at);
      co_yield nullptr;
    }
  }
  // Reached with the flag unset when the message was absent, fitted the viewport or crawled
  // without a key being held.
  if (!_hasShownCustomGameButtons) EnableCustomGameButtons();
}

void VictoryScreen::SaveCareer() {
  if (auto* progress = GameProgressManager::Instance()) progress->SaveProgress();
  if (auto* promotion = PlayerPromotion::Instance()) promotion->SavePlayerPromotion();
  if (auto* unlocks = UnlockManager::Instance()) unlocks->UnlockTrophy();
}

void VictoryScreen::EndGame() {
  Debug::Log("End game ");
  // Saving comes before the check for unlocks and before the run is cleared, as both paths below
  // end this career.
  SaveCareer();
  if (const auto* unlocks = UnlockManager::Instance(); unlocks && unlocks->CheckIfSomethingNewIsUnlocked()) {
    // The unlock screen unlocks, then resets the promotions and the run.
    _sceneUnlock.Load();
    // The promotion and the run are left as they are here, because the unlock screen still needs
    // them and resets them itself.
    return;
  }
  if (auto* promotion = PlayerPromotion::Instance()) promotion->ResetPromotion();
  GameProgressManager::ClearProgress();
  _sceneNewCareer.Load();
}

void VictoryScreen::GoToGym() {
  Debug::Log("End game - go to gym ");
  // The order matters: save, unlock, then reset, so that the unlocks are worked out before the
  // promotion and the run are wiped.
  SaveCareer();
  // The unlock screen is skipped, so the unlocks happen here.
  if (auto* unlocks = UnlockManager::Instance()) unlocks->UnlockArchetypes();
  if (auto* promotion = PlayerPromotion::Instance()) promotion->ResetPromotion();
  GameProgressManager::ClearProgress();
  _sceneGym.Load();
}

void VictoryScreen::RestructureCompany() {
  // The request is placed before the load, so it is already there when the setup scene starts.
  CustomGameSetupUI::EditRunningCompanyNext();
  _sceneEditCustomGame.Load();
}

void VictoryScreen::RaiseWage() {
  if (auto* unlocks = UnlockManager::Instance()) unlocks->RaiseWage();
}
