#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/scenes/SceneReference.h"
#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/time/Routine.h"

class Button;
class Cards;
class EffectSoundBank;
class GameObject;
class Text;

// The run's end-of-life screens: the death of the last hero (slow motion, then the game-over
// screen with a five-second offer to revive through a rewarded advert, then the final panel), the
// floor-cleared panel after every ride (game time stops until next; interstitials at every second
// next, the rating prompt, from level 5 the offer of the alternate hero for two rewarded views),
// and the boss alarm before every fifth level. The waits of the death sequence are in real time,
// so the slow motion does not stretch them.
class GameOverUI : public SingletonBehaviour<GameOverUI> {
  CO_OBJECT(GameOverUI, SingletonBehaviour<GameOverUI>)
 public:
  void Fields(FieldVisitor& v) override;

  // The last hero died.
  void GameOverSetup();
  // At the end of every ride.
  void GameWin();
  // Before levels 4, 9, 14 ...: the alarm blinks and is gone after 2 s.
  void AlarmBoss();

  // Button actions.
  void Continue();
  void Next();
  void OkNotInternet();
  void RateYes();
  void RateNo();
  void RateOff();
  void RateX();
  void Buy();
  void NoThank();
  void Home();
  void PlayAgain();
  void GameDie();

  bool IsFloorClearedShown() const;
  bool IsGameOverShown() const;
  bool IsFinalPanelShown() const;
  bool IsRateShown() const;
  bool IsRateOffShown() const;
  bool IsInternetNoticeShown() const;
  bool IsHeroOfferShown() const;
  bool IsAlarmShown() const;
  bool IsDeclineReviveShown() const;
  bool IsDeclineBuyShown() const;
  // The keyboard-and-gamepad end-of-run button switched on and focused for the players; null
  // in the touch run.
  Cards* EndOfRunTarget() const { return _endOfRunTarget.get(); }
  // The number the revive countdown shows; -1 before the first.
  int CountdownShown() const { return _countdownShown; }
  // Whether the floor-cleared panel can still take a press of next.
  bool CanPressNext() const { return IsFloorClearedShown() && !_nextPressed; }
  // Whether revive can still be pressed.
  bool CanContinue() const { return IsGameOverShown() && !_continuePressed; }
  int NumNext() const { return numNext; }
  int CountBuyHero() const { return countBuyHero; }

  void Start() override;
  void OnDestroy() override;
  void Update() override;

 private:
  friend class GameOverUITestAccess;
  using Member = void (GameOverUI::*)();

  void GameOver();
  void GameRevival();
  // The intro and custom-game scenes offer their own end-of-run buttons beside the touch panels.
  void ShowEndOfRunButtons();
  bool IsIntroScene() const;
  void CoundownTime(Text* text, int time, std::function<void()> action);
  void ContinueLogic();
  void NextRate();
  void NextLogic();
  void BuyLogic();
  void HomeLogic();
  void PlayAgainLogic();
  void ShowPopUpNotConnectInternet();
  void AlarmBossAnimation(float t, float t1);
  // The last level was cleared: the run ends and the boot scene brings up the menu.
  void EndGame();
  // The time scale the floor-cleared panel saved comes back.
  void RestoreTimeScale();
  // After `seconds` of real time, while this screen lives.
  RoutineHandle AfterReal(float seconds, std::function<void()> action);
  // An advert request's outcome, run only while this screen lives.
  std::function<void()> Later(Member action);
  static void Show(const Ref<GameObject>& go, bool on);
  static bool Shown(const Ref<GameObject>& go);

  Ref<GameObject> gameoverScreen;
  Ref<GameObject> gameDie;
  Ref<GameObject> gameWin;
  Ref<GameObject> buyHero;
  Ref<GameObject> popupAlarm;
  Ref<GameObject> popupRate;
  Ref<GameObject> popupRateOff;
  Ref<GameObject> popUpInternet;
  Ref<Text> textFloorWin;
  Ref<Text> textBuyHero;
  Ref<Text> textCoundown;
  Ref<Button> btNoContinue;
  Ref<Button> btNoBuy;
  Ref<EffectSoundBank> soundAlarmBoss;
  // The store page the rating prompt's yes opens.
  std::string storeUrl;
  // The buttons the scene binds to the actions above.
  Ref<Button> btContinue;
  Ref<Button> btNext;
  Ref<Button> btOkInternet;
  Ref<Button> btRateYes;
  Ref<Button> btRateNo;
  Ref<Button> btRateOff;
  Ref<Button> btRateX;
  Ref<Button> btBuy;
  Ref<Button> btHome;
  Ref<Button> btPlayAgain;
  // The keyboard-and-gamepad end-of-run buttons.
  std::vector<SceneReference> introScenes;
  Ref<Cards> restartButton;
  Ref<Cards> restartCustomGameButton;
  Ref<Cards> restructureCompanyButton;
  Ref<Cards> mainMenuButton;
  Ref<Cards> quitButton;
  Ref<Cards> _endOfRunTarget;

  int countBuyHero = 0;
  // The time scale when the floor-cleared panel opened.
  float t = 1.0f;
  int numNext = 0;

  RoutineHandle _countdown;
  int _countdownShown = -1;
  bool _dying = false;
  bool _continuePressed = false;
  bool _nextPressed = false;
  bool _leaving = false;
  bool _playAgainAsked = false;
  std::vector<Signal<>::Token> _tokens;
};
