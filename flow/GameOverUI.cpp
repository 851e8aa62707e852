/*
 * Runs the panels that end a floor. A death leads through slow motion to a revive offer with a
 * countdown, and from there to a revival or the final panel. A cleared floor freezes time and
 * passes through an advert or a notice, a rating prompt and a hero offer before the run resumes or
 * ends. Steps are chained by button handlers and advert callbacks, so many of them first check
 * that their panel is still up. Waits inside the panels use real time, because the game's time is
 * slowed or stopped.
 */
#include "flow/GameOverUI.h"

#include <string>

#include "building/CustomGameManager.h"
#include "character/CharacterMovement.h"
#include "character/SwitchHeroControl.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Health.h"
#include "core/routines/CoroutineUtils.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/platform/Launcher.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/services/Reachability.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/HeroBot.h"
#include "flow/HeroBotMenus.h"
#include "flow/LoadScene.h"
#include "flow/PauseMenu.h"
#include "flow/ads/VcManager.h"
#include "flow/analytics/FirebaseInit.h"
#include "flow/analytics/KeyEvent.h"
#include "flow/analytics/KeyParam.h"
#include "presentation/TimeManager.h"
#include "progression/Cards.h"
#include "progression/DataManager.h"
#include "progression/MoveUIManager.h"
#include "progression/UnlockManager.h"
#include "sound/EffectSoundBankExtenstions.h"

CO_REGISTER(GameOverUI, SingletonBehaviour<GameOverUI>) {}

namespace {
// Goes through the TimeManager where there is one, so that the manager and the engine do not
// disagree about the scale.
void SetTimeScale(float scale) {
  if (auto* time = TimeManager::Instance()) time->SnapTimeScaleTo(scale);
  else Time::SetTimeScale(scale);
}

void Select(const Ref<Button>& button) {
  if (EventSystem* events = EventSystem::current(); events && button)
    events->SetSelectedGameObject(button->gameObject());
}

// Through the facade; with none in the scene nothing is ready and the failure action runs.
void ShowInterstitial(std::function<void()> done, std::function<void()> failed) {
  if (auto* ads = VcManager::Instance()) ads->ShowInterstitial(std::move(done), std::move(failed));
  else if (failed) failed();
}

// The failure action may be empty, as it is for the hero offer, hence the test before it is
// called.
void ShowRewardedVideo(std::function<void()> done, std::function<void()> failed) {
  if (auto* ads = VcManager::Instance()) ads->ShowRewardedVideo(std::move(done), std::move(failed));
  else if (failed) failed();
}

void LoadBuildIndex(int index) {
  if (LoadScene* loader = LoadScene::Instance()) loader->LoadSceneNew(index);
  else SceneManager::LoadScene(index);
}
}  // namespace

void GameOverUI::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("gameoverScreen", gameoverScreen);
  v.Field("gameDie", gameDie);
  v.Field("gameWin", gameWin);
  v.Field("buyHero", buyHero);
  v.Field("popupAlarm", popupAlarm);
  v.Field("popupRate", popupRate);
  v.Field("popupRateOff", popupRateOff);
  v.Field("popUpInternet", popUpInternet);
  v.Field("textFloorWin", textFloorWin);
  v.Field("textBuyHero", textBuyHero);
  v.Field("textCoundown", textCoundown);
  v.Field("btNoContinue", btNoContinue);
  v.Field("btNoBuy", btNoBuy);
  v.Field("soundAlarmBoss", soundAlarmBoss);
  v.Field("storeUrl", storeUrl);
  v.Field("btContinue", btContinue);
  v.Field("btNext", btNext);
  v.Field("btOkInternet", btOkInternet);
  v.Field("btRateYes", btRateYes);
  v.Field("btRateNo", btRateNo);
  v.Field("btRateOff", btRateOff);
  v.Field("btRateX", btRateX);
  v.Field("btBuy", btBuy);
  v.Field("btHome", btHome);
  v.Field("btPlayAgain", btPlayAgain);
  v.Field("introScenes", introScenes);
  v.Field("restartButton", restartButton);
  v.Field("restartCustomGameButton", restartCustomGameButton);
  v.Field("restructureCompanyButton", restructureCompanyButton);
  v.Field("mainMenuButton", mainMenuButton);
  v.Field("quitButton", quitButton);
}

void GameOverUI::Start() {
  for (const Ref<GameObject>* panel :
       {&gameoverScreen, &gameDie, &gameWin, &buyHero, &popupAlarm, &popupRate, &popupRateOff, &popUpInternet})
    Show(*panel, false);
  // Pairs each button with its handler. A button the scene leaves out is skipped, so a scene may
  // carry just some of the panels.
  const std::pair<Ref<Button>*, Member> bindings[] = {
      {&btContinue, &GameOverUI::Continue}, {&btNoContinue, &GameOverUI::GameDie},
      {&btNext, &GameOverUI::Next},         {&btOkInternet, &GameOverUI::OkNotInternet},
      {&btRateYes, &GameOverUI::RateYes},   {&btRateNo, &GameOverUI::RateNo},
      {&btRateOff, &GameOverUI::RateOff},   {&btRateX, &GameOverUI::RateX},
      {&btBuy, &GameOverUI::Buy},           {&btNoBuy, &GameOverUI::NoThank},
      {&btHome, &GameOverUI::Home},         {&btPlayAgain, &GameOverUI::PlayAgain},
  };
  for (auto [button, action] : bindings)
    if (Button* b = button->get()) _tokens.push_back(b->onClick().Connect([this, action] { (this->*action)(); }));
}

void GameOverUI::OnDestroy() {
  // The click handlers hold a bare pointer to this object, so their connections are dropped before
  // it goes.
  _tokens.clear();
  Super::OnDestroy();
}

void GameOverUI::Update() {
  if (HeroBot::Enabled()) HeroBotMenus::Answer(*this);
}

void GameOverUI::Show(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

bool GameOverUI::Shown(const Ref<GameObject>& go) { return go && go->activeSelf(); }

bool GameOverUI::IsFloorClearedShown() const { return Shown(gameWin); }
bool GameOverUI::IsGameOverShown() const { return Shown(gameoverScreen); }
bool GameOverUI::IsFinalPanelShown() const { return Shown(gameDie); }
bool GameOverUI::IsRateShown() const { return Shown(popupRate); }
bool GameOverUI::IsRateOffShown() const { return Shown(popupRateOff); }
bool GameOverUI::IsInternetNoticeShown() const { return Shown(popUpInternet); }
bool GameOverUI::IsHeroOfferShown() const { return Shown(buyHero); }
bool GameOverUI::IsAlarmShown() const { return Shown(popupAlarm); }
bool GameOverUI::IsDeclineReviveShown() const { return btNoContinue && btNoContinue->gameObject()->activeSelf(); }
bool GameOverUI::IsDeclineBuyShown() const { return btNoBuy && btNoBuy->gameObject()->activeSelf(); }

// Counts real seconds: at the death's time scale of 0.02, a scaled wait of 2 seconds would last
// 100. The routine is started with this object as its owner.
RoutineHandle GameOverUI::AfterReal(float seconds, std::function<void()> action) {
  return Routines::Start(CoroutineUtils::AfterRealSeconds(seconds, std::move(action)), this);
}

// Wraps a method for an advert callback, which may come back after the scene has changed. The
// screen is looked up through the Ref at that moment, and the call is dropped if it is gone.
std::function<void()> GameOverUI::Later(Member action) {
  const Ref<GameOverUI> self(this);
  return [self, action] {
    if (GameOverUI* ui = self.get()) (ui->*action)();
  };
}

// ---- death

void GameOverUI::GameOverSetup() {
  // Further deaths are ignored until ContinueLogic clears the flag, so one death opens one offer.
  if (_dying) return;
  _dying = true;
  if (auto* time = TimeManager::Instance()) time->LerpTimeScaleTo(0.02f);
  else Time::SetTimeScale(0.02f);
  // In real time the revive offer comes 2 seconds after the death and the end-of-run buttons half
  // a second later, at 2.5.
  AfterReal(2.0f, [this] {
    GameOver();
    AfterReal(0.5f, [this] { ShowEndOfRunButtons(); });
  });
}

// Compares scene names, and without an active scene the answer is no.
bool GameOverUI::IsIntroScene() const {
  const Scene* active = SceneManager::GetActiveScene();
  if (!active) return false;
  for (const SceneReference& intro : introScenes)
    if (intro.SceneName() == active->name()) return true;
  return false;
}

// Picks the buttons by the kind of run and then the one to focus. The order of the cases matters:
// an intro scene wins over a new unlock, and an unlock wins over the career and custom game cases.
// A null target means that the revive button gets the focus.
void GameOverUI::ShowEndOfRunButtons() {
  if (auto* moves = MoveUIManager::Instance()) moves->SwitchOffMoves();
  Cards* target = nullptr;
  if (IsIntroScene()) {
    for (Cards* card : {restartButton.get(), quitButton.get()})
      if (card) card->SetActiveAndSwitchOn();
    target = restartButton.get();
  } else if (const UnlockManager* unlocks = UnlockManager::Instance();
             unlocks && unlocks->CheckIfSomethingNewIsUnlocked()) {
    // The unlock screen takes over; keys still reach the revive offer meanwhile.
  } else if (!CustomGameManager::Instance()) {
    // Not switched on: a career run has only the touch panels.
    target = restartButton && restartButton->gameObject()->activeInHierarchy() ? restartButton.get() : nullptr;
  } else {
    for (Cards* card : {restartCustomGameButton.get(), mainMenuButton.get(), restructureCompanyButton.get()})
      if (card) card->SetActiveAndSwitchOn();
    target = restartCustomGameButton.get();
  }
  // GameDie reads this later: with a target set, it leaves the focus alone instead of moving it to
  // the play-again button.
  _endOfRunTarget = Ref<Cards>(target);
  Debug::LogDebug("screens: end-of-run focus on " + (target ? target->gameObject()->name() : std::string("revive")) +
                  " at frame " + std::to_string(Time::frameCount()));
  if (!target) {
    Select(btContinue);
    return;
  }
  // The pause menu places the focus for the players when it exists; otherwise the event system
  // gets both its first and its current selection.
  if (auto* pause = PauseMenu::Instance()) {
    pause->FocusForPlayers(target->gameObject());
  } else if (EventSystem* events = EventSystem::current()) {
    events->firstSelectedGameObject = Ref<GameObject>(target->gameObject());
    events->SetSelectedGameObject(target->gameObject());
  }
}

void GameOverUI::GameOver() {
  // Each new offer starts with its Continue press unused.
  _continuePressed = false;
  Debug::LogDebug("screens: revive offer at frame " + std::to_string(Time::frameCount()));
  Show(gameoverScreen, true);
  GameRevival();
  FirebaseInit::LogEventParams(KeyEvent::level_fail, KeyParam::level_fail_ingame,
                               static_cast<double>(DataManager::CurrentLevel()));
}

void GameOverUI::GameRevival() {
  // The decline button stays hidden for the first 3 of the countdown's 5 seconds, so it can be
  // pressed only in the last two.
  if (btNoContinue) btNoContinue->gameObject()->SetActive(false);
  CoundownTime(textCoundown.get(), 5, [this] { GameDie(); });
  AfterReal(3.0f, [this] {
    if (btNoContinue) btNoContinue->gameObject()->SetActive(true);
  });
}

// Shows the number, then waits a real second. From 5 it shows 5, 4, 3, 2, 1 and 0, and the action
// runs as soon as 0 is set, five seconds after the start.
void GameOverUI::CoundownTime(Text* text, int time, std::function<void()> action) {
  const Ref<Text> shown(text);
  // The lambda captures nothing and takes everything as parameters, because parameters are copied
  // into the coroutine's frame, while captures would die with the lambda when this method returns.
  auto countdown = [](GameOverUI* ui, Ref<Text> shown, int time, std::function<void()> action) -> Routine {
    for (;;) {
      ui->_countdownShown = time;
      if (shown) shown->SetText(std::to_string(time));
      if (--time < 0) {
        action();
        co_return;
      }
      co_yield WaitForSecondsRealtime{1.0f};
    }
  };
  // The handle is kept so that Continue and GameDie can stop the count.
  _countdown = Routines::Start(countdown(this, shown, time, std::move(action)), this);
}

void GameOverUI::GameDie() {
  // The countdown, the decline button and a failed video can all lead here; whichever comes second
  // finds the panel up and does nothing.
  if (Shown(gameDie)) return;
  Routines::Stop(_countdown);
  Debug::LogDebug("screens: final panel at frame " + std::to_string(Time::frameCount()));
  Show(gameDie, true);
  Show(gameoverScreen, false);
  if (auto* data = DataManager::Instance()) data->ClearDataNew();
  // The end-of-run buttons keep the players' focus where a scene has them.
  if (!_endOfRunTarget) Select(btPlayAgain);
}

void GameOverUI::Continue() {
  if (!CanContinue()) return;
  _continuePressed = true;
  // The countdown stops on the number it shows.
  Routines::Stop(_countdown);
  // The count has to be stopped before the video starts, or it could run out behind it and open
  // the final panel. A watched video revives the hero, and a failed one ends the run.
  ShowRewardedVideo(Later(&GameOverUI::ContinueLogic), Later(&GameOverUI::GameDie));
  FirebaseInit::PostEventCustom("RevivalHero");
}

void GameOverUI::ContinueLogic() {
  // A reward that arrives after the final panel has opened no longer revives.
  if (Shown(gameDie)) return;
  Debug::LogDebug("screens: revived at frame " + std::to_string(Time::frameCount()));
  Show(gameoverScreen, false);
  if (const UnitManager* units = UnitManager::Instance())
    if (Unit* hero = units->GetHero()) {
      if (Health* health = hero->GetHealth()) health->RevivalHero();
      if (CharacterMovement* movement = hero->Movement()) movement->PlayMovementStateIdle();
    }
  if (auto* time = TimeManager::Instance()) time->UnfreezeTime();
  else Time::SetTimeScale(1.0f);
  // The death's slow motion shrank the physics step with the time scale, and the unfreeze leaves
  // it there: the revived run would step fifty times a frame. Back to the normal step.
  const TimeManager* time = TimeManager::Instance();
  Time::SetFixedDeltaTime((time ? time->fixTime : 1.0f) * 0.01f);
  // Lets the next death run GameOverSetup again.
  _dying = false;
}

// ---- floor cleared

void GameOverUI::GameWin() {
  if (const UnitManager* units = UnitManager::Instance())
    if (Unit* hero = units->GetHero())
      if (auto* looks = hero->GetComponent<SwitchHeroControl>()) looks->ReturnHero();
  FirebaseInit::LogEventParams(KeyEvent::level_pass, KeyParam::level_pass_ingame,
                               static_cast<double>(DataManager::CurrentLevel()));
  const Ref<GameOverUI> self(this);
  // The panel waits 0.16 seconds of scaled time, and the callback goes through a Ref in case the
  // screen is gone by then.
  Routines::Start(
      CoroutineUtils::AfterSeconds(
          0.16f,
          [self] {
            GameOverUI* ui = self.get();
            if (!ui) return;
            // The floor number is three times the level, so level 4 reads "Floor 12 cleaned".
            if (ui->textFloorWin)
              ui->textFloorWin->SetText("Floor " + std::to_string(DataManager::CurrentLevel() * 3) + " cleaned");
            // The scale must be read before the freeze; read afterwards it would be 0, and
            // RestoreTimeScale would leave the run standing still.
            ui->t = Time::timeScale();
            if (auto* time = TimeManager::Instance()) time->FreezeTime();
            else Time::SetTimeScale(0.0f);
            // Arms the Next button for this panel, since the previous floor's press left the flag
            // set.
            ui->_nextPressed = false;
            Debug::LogDebug("screens: floor cleared at frame " + std::to_string(Time::frameCount()));
            Show(ui->gameWin, true);
            Select(ui->btNext);
          }),
      this);
}

void GameOverUI::Next() {
  // One press per panel: the panel stays up behind an interstitial or the rating prompt.
  if (!CanPressNext()) return;
  _nextPressed = true;
  // Counts offline presses too, so they shift which later press brings an advert.
  numNext++;
  // A scene without a panel goes on as if it had been closed.
  if (!Reachability::IsReachable()) {
    if (popUpInternet) ShowPopUpNotConnectInternet();
    else NextRate();
  } else if (numNext % 2 == 1) NextRate();
  else ShowInterstitial(Later(&GameOverUI::NextRate), Later(&GameOverUI::NextRate));
  FirebaseInit::PostEventCustom("NextLevel");
}

void GameOverUI::ShowPopUpNotConnectInternet() {
  Show(popUpInternet, true);
  Select(btOkInternet);
}

void GameOverUI::OkNotInternet() {
  // Closing the notice resumes the chain that Next left off, and a second press finds the notice
  // hidden and stops.
  if (!Shown(popUpInternet)) return;
  Show(popUpInternet, false);
  NextRate();
}

// Decides whether the rating prompt comes before NextLogic. It appears on counts 1, 4, 7 and so on
// while the stored rate is at most 2. Since each showing raises the rate by one, a player starting
// at 0 who keeps refusing sees it three times.
void GameOverUI::NextRate() {
  DataManager* data = DataManager::Instance();
  const int countRate = data ? data->CountRate() + 1 : 1;
  if (data) data->SetCountRate(countRate);
  if (DataManager::Rate() > 2 || countRate % 3 != 1 || !popupRate) {
    NextLogic();
    return;
  }
  Show(popupRate, true);
  DataManager::SetRate(DataManager::Rate() + 1);
  // The focus starts on the refusing button, so a stray press does not open the store.
  Select(btRateNo);
}

void GameOverUI::RateYes() {
  if (!Shown(popupRate)) return;
  if (!storeUrl.empty()) Launcher::OpenURL(storeUrl);
  // A rate of 5 is above the limit of 2 in NextRate, which ends the prompts for good.
  DataManager::SetRate(5);
  // RateNo checks that the prompt is still shown, so the prompt must not be hidden before this
  // call. It then closes it and moves on.
  RateNo();
  FirebaseInit::PostEventCustom("RateYes");
}

void GameOverUI::RateNo() {
  if (!Shown(popupRate)) return;
  Show(popupRate, false);
  NextLogic();
  FirebaseInit::PostEventCustom("RateNo");
}

void GameOverUI::RateOff() {
  if (!Shown(popupRate)) return;
  Show(popupRate, false);
  FirebaseInit::PostEventCustom("RateOFF");
  // Swaps the prompt for a second popup instead of going on; the chain waits until RateX closes
  // that one.
  Show(popupRateOff, true);
  DataManager::SetRate(5);
  Select(btRateX);
}

void GameOverUI::RateX() {
  if (!Shown(popupRateOff)) return;
  Show(popupRateOff, false);
  NextLogic();
}

// Returns to the scale saved in GameWin, which need not be 1.
void GameOverUI::RestoreTimeScale() { SetTimeScale(t); }

void GameOverUI::EndGame() {
  Debug::LogError("end game");
  if (auto* data = DataManager::Instance()) data->ClearDataNew();
  // Set before the load so that Home and PlayAgain cannot start a load of their own.
  _leaving = true;
  // At once, not through the loader's progress screen: the boot scene brings up the menu.
  SceneManager::LoadScene(0);
}

// The last step of the floor-cleared chain. Below level 5, with hero 1 already in play or without
// an offer panel, time resumes at once. Otherwise the hero offer opens and time stays frozen until
// NoThank.
void GameOverUI::NextLogic() {
  const int level = DataManager::CurrentLevel();
  if (level < 5 || DataManager::CurrentHero() == 1 || !buyHero) {
    RestoreTimeScale();
    const DataManager* data = DataManager::Instance();
    // The level that equals the floor count is the last one, so clearing it ends the game instead
    // of resuming.
    if (data && level == data->CountFloor()) EndGame();
  } else {
    if (textBuyHero) textBuyHero->SetText(std::to_string(countBuyHero) + "/2");
    Show(buyHero, true);
    if (btNoBuy) btNoBuy->gameObject()->SetActive(false);
    // Time is still frozen here, so a scaled wait would never bring the decline button back.
    AfterReal(3.0f, [this] {
      if (btNoBuy) btNoBuy->gameObject()->SetActive(true);
    });
    Select(btBuy);
  }
  Show(gameWin, false);
}

// ---- hero offer

void GameOverUI::Buy() {
  if (!Shown(buyHero)) return;
  // Without a video ready nothing happens; the offer stays.
  ShowRewardedVideo(Later(&GameOverUI::BuyLogic), nullptr);
  FirebaseInit::PostEventCustom("BuyHeroClick");
}

// Runs once for each watched video. The first raises the count from 0 to 1 and shows "1/2"; the
// second finds 1, switches to hero 1 and closes the offer.
void GameOverUI::BuyLogic() {
  const int c = countBuyHero;
  countBuyHero = c + 1;
  if (c == 1) {
    if (const UnitManager* units = UnitManager::Instance())
      if (Unit* hero = units->GetHero())
        if (auto* looks = hero->GetComponent<SwitchHeroControl>()) looks->SetHero(1, false, false);
    // The finished offer closes the same way as a refused one, as NoThank also restores the time
    // scale and checks for the last floor.
    NoThank();
  } else if (textBuyHero) {
    textBuyHero->SetText(std::to_string(countBuyHero) + "/2");
  }
}

void GameOverUI::NoThank() {
  if (!Shown(buyHero)) return;
  // The freeze from GameWin lasts until this point whenever the offer was shown.
  RestoreTimeScale();
  Show(buyHero, false);
  const DataManager* data = DataManager::Instance();
  if (data && DataManager::CurrentLevel() == data->CountFloor()) EndGame();
  FirebaseInit::PostEventCustom("NoBuyHeroClick");
}

// ---- leaving the run

void GameOverUI::Home() {
  HomeLogic();
  FirebaseInit::PostEventCustom("Home");
}

void GameOverUI::HomeLogic() {
  // Leaving happens once: whichever of Home, PlayAgainLogic or EndGame sets the flag first decides
  // the scene.
  if (_leaving) return;
  _leaving = true;
  // The scale may still be 0.02 from a death or 0 from a cleared floor, and the physics step may
  // have shrunk with it, so both are reset before the load.
  Time::SetTimeScale(1.0f);
  const TimeManager* time = TimeManager::Instance();
  Time::SetFixedDeltaTime((time ? time->fixTime : 1.0f) * 0.01f);
  LoadBuildIndex(1);
}

void GameOverUI::PlayAgain() {
  // Once: a second press behind the interstitial would ask for another advert.
  if (_leaving || _playAgainAsked) return;
  // This flag is separate from _leaving because PlayAgainLogic gives up when _leaving is set;
  // setting that here would block the restart. It also leaves Home usable while the advert is
  // pending.
  _playAgainAsked = true;
  FirebaseInit::PostEventCustom("PlayAgain");
  ShowInterstitial(Later(&GameOverUI::PlayAgainLogic), Later(&GameOverUI::PlayAgainLogic));
}

void GameOverUI::PlayAgainLogic() {
  // Home may have been pressed while the advert was pending, in which case its scene wins.
  if (_leaving) return;
  _leaving = true;
  Time::SetTimeScale(1.0f);
  const TimeManager* time = TimeManager::Instance();
  Time::SetFixedDeltaTime((time ? time->fixTime : 1.0f) * 0.01f);
  LoadBuildIndex(2);
}

// ---- boss alarm

void GameOverUI::AlarmBoss() {
  // The alarm comes at levels 4, 9, 14 and so on, one in every five.
  if (DataManager::CurrentLevel() % 5 != 4) return;
  Show(popupAlarm, true);
  AlarmBossAnimation(0.3f, 2.0f);
  if (EffectSoundBank* sound = soundAlarmBoss.get()) EffectSoundBankExtenstions::Play(sound);
}

// Here t is the length of one fade and t1 the alarm's whole time; the parameter hides the member
// t, which holds the saved time scale.
void GameOverUI::AlarmBossAnimation(float t, float t1) {
  Transform* alarm = popupAlarm ? popupAlarm->transform() : nullptr;
  // The popup's first child must carry an Image, as both the pulse and the timer that hides the
  // popup depend on it.
  Image* image = alarm && alarm->childCount() > 0 ? alarm->GetChild(0)->GetComponent<Image>() : nullptr;
  if (!image) return;
  const Ref<Image> shown(image);
  const Ref<GameOverUI> self(this);
  image->SetColor(Color(1, 1, 1, 1));
  auto get = [shown] { return shown ? shown->alpha() : 0.0f; };
  auto set = [shown](const float& a) {
    if (shown) shown->SetAlpha(a);
  };
  // One pulse fades out and back in, then starts the method again. With 0.3 second fades a pulse
  // takes 0.6, so three full pulses fit into the 2 seconds and the fourth is cut off.
  Tweens::To(get, set, 0.0f, t)->SetTarget(image)->OnComplete([get, set, shown, self, t, t1] {
    if (!shown) return;
    Tweens::To(get, set, 1.0f, t)->SetTarget(shown.get())->OnComplete([self, t, t1] {
      if (GameOverUI* ui = self.get()) ui->AlarmBossAnimation(t, t1);
    });
  });
  // The fades are targeted at the image and this timer at the screen, so killing by image stops
  // the pulse without touching the timer.
  Tweens::DelayedCall(t1, [shown, self] {
    if (shown) Tweens::Kill(shown.get());
    if (GameOverUI* ui = self.get()) Show(ui->popupAlarm, false);
  })->SetTarget(this);
}
