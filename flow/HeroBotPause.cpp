#include "flow/HeroBotPause.h"

#include "engine/base/Debug.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "flow/PauseMenu.h"
#include "flow/VictoryScreen.h"
#include "flow/VictoryScreenButton.h"

namespace {
struct State {
  // When the bot first saw what it answers, in real time; below 0 while nothing shows.
  float pausedSince = -1.0f;
  float choiceSince = -1.0f;
  Ref<VictoryScreen> answered;
};
State g;

// The victory choice the menu has selected, once the choices show.
VictoryScreenButton* SelectedChoice() {
  const EventSystem* events = EventSystem::current();
  GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
  if (!selected || !selected->activeInHierarchy()) return nullptr;
  return selected->GetComponent<VictoryScreenButton>();
}

// True when `since` (set now if unset) is a reading pause ago.
bool ReadFor(float& since) {
  const float now = Time::unscaledTime();
  if (since < 0.0f) since = now;
  return now - since >= HeroBotPause::kRead;
}
}  // namespace

CO_RESET_STATICS(HeroBotPause) { g = State{}; }

bool HeroBotPause::Holds() {
  if (auto* menu = PauseMenu::Instance(); menu && menu->IsPaused()) {
    if (ReadFor(g.pausedSince)) {
      g.pausedSince = -1.0f;
      menu->TogglePauseMenu();
    }
    return true;
  }
  g.pausedSince = -1.0f;
  VictoryScreen* victory = VictoryScreen::Instance();
  if (!victory || !victory->HasWon()) return false;
  if (g.answered.get() == victory) return true;
  VictoryScreenButton* choice = SelectedChoice();
  if (!choice) {
    g.choiceSince = -1.0f;
    return true;
  }
  if (!ReadFor(g.choiceSince)) return true;
  g.answered = Ref<VictoryScreen>(victory);
  Debug::LogDebug("bot: takes the victory choice " + choice->gameObject()->name());
  choice->Choose();
  return true;
}
