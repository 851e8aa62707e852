/*
 * Answers the panels of a run. Answer first closes an advert that has been watched, then Showing
 * reduces the flags of GameOverUI to one screen, which is answered once it has stood for
 * kReadPanel. A change of screen restarts that wait and so does each answer, so a panel that stays
 * up is tried again a second later.
 */
#include "flow/HeroBotMenus.h"

#include "engine/base/Ref.h"
#include "engine/base/TypeInfo.h"
#include "engine/services/Services.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "flow/GameOverUI.h"
#include "flow/ads/VcManager.h"
#include "progression/Cards.h"

namespace {
enum class Screen { None, FloorCleared, Internet, Rate, RateOff, HeroOffer, Revive, Final };

struct State {
  Screen screen = Screen::None;
  float since = 0.0f;
  // The run scene whose revive was taken.
  Ref<GameOverUI> revivedIn;
};
State g;

// The order of the tests is the priority when several flags hold at once: notices and offers come
// before the floor-cleared panel, and the final panel before the revive.
Screen Showing(const GameOverUI& s) {
  if (s.IsInternetNoticeShown()) return Screen::Internet;
  if (s.IsRateShown()) return Screen::Rate;
  if (s.IsRateOffShown()) return Screen::RateOff;
  if (s.IsHeroOfferShown()) return Screen::HeroOffer;
  if (s.CanPressNext()) return Screen::FloorCleared;
  if (s.IsFinalPanelShown()) return Screen::Final;
  if (s.CanContinue()) return Screen::Revive;
  return Screen::None;
}

bool RewardedReady() {
  const VcManager* ads = VcManager::Instance();
  return ads && ads->IsRewardedVideo();
}
}  // namespace

CO_RESET_STATICS(HeroBotMenus) { g = State{}; }

// The revive and final panels are not counted here.
bool HeroBotMenus::Holds() {
  const GameOverUI* s = GameOverUI::Instance();
  return s && (s->IsFloorClearedShown() || s->IsRateShown() || s->IsRateOffShown() || s->IsInternetNoticeShown() ||
               s->IsHeroOfferShown());
}

void HeroBotMenus::CloseAdvert() {
  LocalAdDisplay& display = Services::AdDisplay();
  const LocalAdDisplay::Advert* advert = display.ShownAdvert();
  if (!advert || advert->scripted) return;
  // With a reward after 5 seconds the advert closes once 5.5 have passed; other formats close
  // after 1. Scripted adverts are left alone.
  const double watch = advert->format == AdFormat::Rewarded ? display.rewardAfter() + 0.5 : kReadPanel;
  if (display.now() - advert->shownAt > watch) display.CloseShownAdvert();
}

void HeroBotMenus::Answer(GameOverUI& s) {
  CloseAdvert();
  const Screen now = Showing(s);
  const float clock = Time::unscaledTime();
  if (now != g.screen) {
    g.screen = now;
    g.since = clock;
  }
  if (now == Screen::None || clock - g.since < kReadPanel) return;
  g.since = clock;
  switch (now) {
    case Screen::FloorCleared: s.Next(); break;
    case Screen::Internet: s.OkNotInternet(); break;
    case Screen::Rate: s.RateNo(); break;
    case Screen::RateOff: s.RateX(); break;
    case Screen::HeroOffer:
      // With no video ready and no decline button yet, nothing is pressed and the offer is looked
      // at again after the next pause.
      if (RewardedReady()) s.Buy();
      else if (s.IsDeclineBuyShown()) s.NoThank();
      break;
    case Screen::Revive:
      // Once per run scene; the next death runs out its countdown to the final panel.
      if (g.revivedIn.get() != &s) {
        // Noted before continuing, so a later death under the same screens object finds a match
        // and is left alone.
        g.revivedIn = Ref<GameOverUI>(&s);
        s.Continue();
      }
      break;
    case Screen::Final:
      // A custom game's own end-of-run button plays the company again.
      if (const Cards* target = s.EndOfRunTarget()) {
        if (Button* b = target->GetComponent<Button>(); b && b->IsInteractable()) b->onClick().Invoke();
      } else {
        s.PlayAgain();
      }
      break;
    case Screen::None: break;
  }
}
