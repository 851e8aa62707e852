/*
 * Plays the menus and the hub without a person at the keys. Menu steps pass through Ready, whose
 * one timestamp is shared by the submit and cursor paths and by the players panel, so a step taken
 * by one delays the others. Drive works per frame instead and writes the hero's input: in the hub
 * it deals with the panel, then the second player, then the door.
 */
#include "flow/HeroBotKeyboardRoad.h"

#include <cmath>

#include "character/CharacterInput.h"
#include "character/Unit.h"
#include "engine/base/TypeInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "flow/GameModeSceneManager.h"
#include "flow/HeroBotPlayersPanel.h"
#include "flow/IndividualPlayerUIController.h"
#include "flow/ModeSelect.h"
#include "progression/ArchetypeCard.h"
#include "progression/ArchetypeManager.h"
#include "progression/NightmareLevel.h"

namespace {
struct State {
  // Far enough in the past that the first Ready call is not refused for a recent answer: at time 0
  // the difference is already 1000.
  float answeredAt = -1000.0f;
  int meleeFrame = 0;
  int walkFrame = 0;
  int players = 1;
};
State g;
constexpr float kAtDoor = 0.3f;
}  // namespace

CO_RESET_STATICS(HeroBotKeyboardRoad) { g = State{}; }

void HeroBotKeyboardRoad::SetPlayers(int players) { g.players = players; }

// A true result spends the pause, so ask only when the step can really be taken. With kRead at 1,
// a yes at 5.0 means no until 6.0.
bool HeroBotKeyboardRoad::Ready() {
  if (Time::timeSinceLevelLoad() < kRead || Time::unscaledTime() - g.answeredAt < kRead) return false;
  g.answeredAt = Time::unscaledTime();
  return true;
}

void HeroBotKeyboardRoad::SubmitSelection() {
  EventSystem* events = EventSystem::current();
  GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
  if (!selected || !Ready()) return;
  // A name already typed is kept. Either way the step ends here, so whatever lies below is
  // submitted only after another pause.
  if (InputField* field = selected->GetComponent<InputField>()) {
    // A name, then on to what lies below the field.
    if (field->text().empty()) {
      field->ActivateInputField();
      field->SetText(kFriendName);
      field->DeactivateInputField();
    }
    if (Selectable* below = field->FindSelectableOnDown()) events->SetSelectedGameObject(below->gameObject());
    return;
  }
  // When no card is open the search falls through, and the locked card is submitted after all.
  if (const ArchetypeCard* card = selected->GetComponent<ArchetypeCard>(); card && !card->IsUnlocked()) {
    // A locked archetype only refuses: on to the first open one.
    if (const auto* screen = ArchetypeManager::Instance())
      for (const auto& go : screen->CardObjects())
        if (const ArchetypeCard* c = go ? go->GetComponent<ArchetypeCard>() : nullptr; c && c->IsUnlocked()) {
          events->SetSelectedGameObject(go.get());
          return;
        }
  }
  BaseEventData e;
  ExecuteEvents::Execute<ISubmitHandler>(selected, [&](ISubmitHandler& h) { h.OnSubmit(e); });
}

void HeroBotKeyboardRoad::ChooseWithCursors(const std::vector<Ref<IndividualPlayerUIController>>& controllers,
                                            const std::vector<Ref<GameObject>>& cards) {
  if (!Ready()) return;
  // The first controller that can act uses up the step, either by choosing or by moving its
  // cursor; the others wait for a later pause.
  for (const Ref<IndividualPlayerUIController>& c : controllers) {
    if (!c || !c->Cursor() || !c->CurrentSelection()) continue;
    ArchetypeCard* on = c->CurrentSelection()->GetComponent<ArchetypeCard>();
    if (on && on->IsUnlocked()) {
      on->OnClick(c->PlayerNumber());
      return;
    }
    // A locked archetype only refuses: on to the first open one.
    for (const Ref<GameObject>& go : cards)
      if (const ArchetypeCard* card = go ? go->GetComponent<ArchetypeCard>() : nullptr; card && card->IsUnlocked()) {
        c->Select(go->GetComponent<Selectable>());
        return;
      }
  }
}

bool HeroBotKeyboardRoad::Drive(Unit& hero, CharacterInput& in) {
  if (NightmareLevel::Instance()) {
    // Out of the dream to the right, with a punch now and then for whoever is in the way.
    in.right = true;
    // In each 60 frames the button is held for counts 0 to 3 and released for 4 to 59.
    in.primary = g.walkFrame++ % kPunchEvery < 4;
    return true;
  }
  GameModeSceneManager* hub = GameModeSceneManager::Instance();
  if (!hub) return false;
  // Returning true with the input untouched makes the hero stand still while the scene settles or
  // a door is already in use.
  if (hub->HasUsedDoor() || Time::timeSinceLevelLoad() < kRead) return true;
  if (HeroBotPlayersPanel::Answer(g.players)) return true;
  // The second player joins first, as a player pressing X would.
  if (g.players > 1 && !hub->HasSpawnedPlayer2() && !hub->IsPlayer2Leaving()) {
    hub->JoinOrLeave();
    return true;
  }
  ModeSelect* door = nullptr;
  // The first usable door in list order wins, not the nearest, so the target does not change as
  // the hero walks.
  for (const auto& d : hub->modeSelects)
    if (d && !d->IsLocked() && d->NextScene().IsValid()) {
      door = d.get();
      break;
    }
  if (!door) return true;
  const float dx = door->transform()->position().x - hero.X();
  if (std::fabs(dx) > kAtDoor) {
    in.right = dx > 0.0f;
    in.left = dx < 0.0f;
    return true;
  }
  // Odd counts press and even counts release, which gives a new press every second frame instead
  // of one long hold.
  if (hub->currentMode.get() == door) in.melee = ++g.meleeFrame % 2 == 1;
  return true;
}
