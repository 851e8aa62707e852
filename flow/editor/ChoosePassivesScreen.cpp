/*
 * Keeps one card per passive and marks it with a border when chosen or an overlay when excluded.
 * Awake loads the passives and makes the cards, so it has to run before Setup, which turns on the
 * marks for the names saved in CustomGameData. Clicks and the X key then edit the two name lists,
 * switch the marks in step with them and save. Unlike the moves tab, no limit is set on how many
 * can be chosen.
 */
#include "flow/editor/ChoosePassivesScreen.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/base/Debug.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/editor/CustomGamePassiveCard.h"
#include "flow/editor/EditorWidgets.h"
#include "progression/PassiveCards.h"

CO_REGISTER(ChoosePassivesScreen, CustomGameScreen) {}

namespace EW = EditorWidgets;

namespace {
bool Contains(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}
// Erases every equal entry and does nothing when there is none, so callers need not test first.
void Remove(std::vector<std::string>& list, const std::string& name) { std::erase(list, name); }
}  // namespace

void ChoosePassivesScreen::Awake() {
  CustomGameScreen::Awake();
  EW::Panel(transform(), "Back", Vector2(0, 0), Vector2(1800, 820));
  EW::Label(transform(), "Label", "PASSIVES  (click: start with it   X: never offer it)", Vector2(0, 370),
            Vector2(1700, 60), 34, EW::kAccent);
  _passivesContainer = Ref<Transform>(EW::Fill(transform(), "Passives")->transform());
  _passiveDescriptionText =
      Ref<Text>(EW::Label(transform(), "Description", "", Vector2(0, -360), Vector2(1600, 80), 32));
  // The card named "Nothing Left" is left out by its exact name, so renaming that asset would
  // bring it into the grid.
  for (PassiveCards* p : Resources::LoadAll<PassiveCards>("PassiveCards/"))
    if (p && p->name() != "Nothing Left") _passives.emplace_back(p);
  // Comes last, because it needs both the container and the filled list of passives.
  LoadPassiveCards();
}

// Adds to the card list without clearing it, so it is meant to run once; a second call would lay a
// second set over the first.
void ChoosePassivesScreen::LoadPassiveCards() {
  for (size_t i = 0; i < _passives.size(); i++) {
    // Eight cards to a row: i = 10 gives column 2 and row 1, so the card sits at (-307.5, 145).
    const int column = static_cast<int>(i) % 8, row = static_cast<int>(i) / 8;
    CustomGamePassiveCard* card = CustomGamePassiveCard::Create(
        _passivesContainer.get(),
        Vector2(-717.5f + 205.0f * static_cast<float>(column), 270.0f - 125.0f * static_cast<float>(row)));
    card->Setup(_passives[i].get());
    _cards.emplace_back(card);
  }
}

void ChoosePassivesScreen::Setup(CustomGameData* customGameData) {
  CustomGameScreen::Setup(customGameData);
  for (const std::string& name : customGameData->playerPassives) {
    auto it = std::find_if(_cards.begin(), _cards.end(),
                           [&](const Ref<CustomGamePassiveCard>& c) { return c && c->Passive()->name() == name; });
    // A saved name with no card is only logged, and it stays in the data.
    if (it == _cards.end()) Debug::LogWarning("Couldn't find passive card for passive: " + name);
    else (*it)->ChosenBorder()->SetActive(true);
  }
  for (const Ref<CustomGamePassiveCard>& c : _cards)
    if (c && Contains(customGameData->excludedPassives, c->Passive()->name())) c->ExcludedOverlay()->SetActive(true);
}

GameObject* ChoosePassivesScreen::FindFirstSelectedObject() {
  return _cards.empty() ? CustomGameScreen::FindFirstSelectedObject() : _cards.front()->gameObject();
}

const std::string& ChoosePassivesScreen::DescriptionText() const { return _passiveDescriptionText->text(); }

// A null card or one without a passive leaves the last description showing.
void ChoosePassivesScreen::HandlePassiveCardSelected(CustomGamePassiveCard* card) {
  if (card && card->Passive()) _passiveDescriptionText->SetText(card->Passive()->description);
}

// Choosing a passive also lifts its exclusion, in the data and on the card, which keeps the two
// lists apart. Taking it off only removes the choice; an earlier exclusion does not come back.
void ChoosePassivesScreen::HandlePassiveCardClicked(CustomGamePassiveCard* card) {
  CustomGameData* data = GetCustomGameData();
  if (!data || !card || !card->Passive()) return;
  const std::string& name = card->Passive()->name();
  if (Contains(data->playerPassives, name)) {
    Remove(data->playerPassives, name);
    card->ChosenBorder()->SetActive(false);
  } else {
    data->playerPassives.push_back(name);
    card->ChosenBorder()->SetActive(true);
    Remove(data->excludedPassives, name);
    card->ExcludedOverlay()->SetActive(false);
  }
  Save();
}

// The mirror of the click: excluding a passive also takes it off the starting ones, while lifting
// the exclusion does not choose it again.
void ChoosePassivesScreen::TogglePassiveCardExclusion(CustomGamePassiveCard* card) {
  CustomGameData* data = GetCustomGameData();
  if (!data || !card || !card->Passive()) return;
  const std::string& name = card->Passive()->name();
  if (Contains(data->excludedPassives, name)) {
    Remove(data->excludedPassives, name);
    card->ExcludedOverlay()->SetActive(false);
  } else {
    data->excludedPassives.push_back(name);
    card->ExcludedOverlay()->SetActive(true);
    Remove(data->playerPassives, name);
    card->ChosenBorder()->SetActive(false);
  }
  Save();
}

// The key works on the selected card only, and only while the screen is interactable.
void ChoosePassivesScreen::Update() {
  CustomGameScreen::Update();
  if (!IsInteractable() || !Input::GetKeyDown(KeyCode::X)) return;
  const EventSystem* events = EventSystem::current();
  GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
  if (auto* card = selected ? selected->GetComponent<CustomGamePassiveCard>() : nullptr)
    TogglePassiveCardExclusion(card);
}
