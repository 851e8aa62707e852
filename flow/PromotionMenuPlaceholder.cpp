/*
 * Watches the menu's open flag each frame, shows or hides the panel when it changes, and then
 * waits for a press or the time limit to start Experience's closing routine. It works in real
 * time, since the open menu slows game time.
 */
#include "flow/PromotionMenuPlaceholder.h"

#include <string>

#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "flow/PauseMenuContoller.h"
#include "flow/PlayerManager.h"
#include "progression/DataManager.h"
#include "progression/Experience.h"

CO_REGISTER(PromotionMenuPlaceholder, Behaviour) {}

void PromotionMenuPlaceholder::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_panel", _panel);
  v.Field("_title", _title);
  v.Field("_lockTime", _lockTime);
  v.Field("_closeAfter", _closeAfter);
}

void PromotionMenuPlaceholder::Update() {
  const PauseMenuContoller* menu = PauseMenuContoller::Instance();
  const bool open = menu && menu->IsMenuOpen();
  // Runs just on the frame the flag changes, which also rearms _closing for the next menu.
  if (open != _shown) {
    _shown = open;
    _closing = false;
    _openedAt = Time::unscaledTime();
    if (_panel) _panel->SetActive(open);
    if (open && _title) _title->SetText("PROMOTED TO LV " + std::to_string(DataManager::PromotionLevel()));
  }
  if (!open || _closing) return;
  const float shownFor = Time::unscaledTime() - _openedAt;
  bool pressed = false;
  if (const PlayerManager* players = PlayerManager::Instance()) {
    for (const Ref<Unit>& unit : players->players) {
      const PlayerInput* input = unit ? unit->GetPlayerInput() : nullptr;
      if (input && (input->PressSubmit() || input->PressPrimary())) pressed = true;
    }
  }
  // A press at 0.3 seconds is ignored and not remembered; one at 0.6 ends the menu, as does
  // reaching 2.5 without one.
  if (!(pressed && shownFor >= _lockTime) && shownFor < _closeAfter) return;
  Experience* xp = Experience::Instance();
  if (!xp) return;
  // Set after the Experience check, so a frame without one tries again.
  _closing = true;
  Routines::Start(xp->UnPauseUpgrade(), xp);
}
