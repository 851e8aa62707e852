/*
 * Turns a menu button into one victory action: Start connects the click to Choose, which passes
 * the configured choice to the current VictoryScreen. Selecting and deselecting go through Hilight
 * and Unhilight, which share hasIncreased so that the scaling runs once per change.
 */
#include "flow/VictoryScreenButton.h"

#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "flow/VictoryScreen.h"

CO_REGISTER(VictoryScreenButton, Behaviour) {}

void VictoryScreenButton::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_border", _border);
  v.Field("hasIncreased", hasIncreased);
  v.Field("_choice", _choice);
}

void VictoryScreenButton::Start() {
  if (auto* button = GetComponent<Button>()) _tokens.push_back(button->onClick().Connect([this] { Choose(); }));
}

// The click handler captures this, so its connection is dropped along with the component.
void VictoryScreenButton::OnDestroy() { _tokens.clear(); }

void VictoryScreenButton::Choose() {
  VictoryScreen* victory = VictoryScreen::Instance();
  if (!victory) return;
  switch (_choice) {
    case VictoryChoice::EndGame: victory->EndGame(); break;
    case VictoryChoice::RaiseWage: victory->RaiseWage(); break;
    case VictoryChoice::GoToGym: victory->GoToGym(); break;
    case VictoryChoice::RestructureCompany: victory->RestructureCompany(); break;
    // An unconfigured button has this value, and its click does nothing.
    case VictoryChoice::None: break;
  }
}

void VictoryScreenButton::Hilight() {
  if (GameObject* border = _border.get()) border->SetActive(true);
  // A repeated select still shows the border but starts no second tween.
  if (hasIncreased) return;
  // The duration is multiplied by the time scale: at 0.1 it is 0.025, which on scaled time is
  // still a quarter of a real second.
  if (auto* rect = GetComponent<RectTransform>()) UiTweens::Scale(rect, 1.1f, 0.25f * Time::timeScale());
  hasIncreased = true;
}

void VictoryScreenButton::Unhilight() {
  if (GameObject* border = _border.get()) border->SetActive(false);
  if (!hasIncreased) return;
  if (auto* rect = GetComponent<RectTransform>()) UiTweens::Scale(rect, 1.0f, 0.25f * Time::timeScale());
  hasIncreased = false;
}
