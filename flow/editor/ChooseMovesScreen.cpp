/*
 * Shows two grids of cards, all moves above and the chosen ones below, as a view of the name lists
 * in CustomGameData. Awake builds the panel and the two containers, and Setup then fills them from
 * the data, so Awake has to come first. After that a click or the X key changes the name lists,
 * saves, and adjusts the cards to match. Moves are matched by name throughout, because the data
 * holds names and not objects.
 */
#include "flow/editor/ChooseMovesScreen.h"

#include <algorithm>

#include "engine/base/Debug.h"
#include "engine/input/Input.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/editor/CustomGameMoveCard.h"
#include "flow/editor/EditorWidgets.h"
#include "progression/OfficeArchitype.h"
#include "progression/UnlockManager.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(ChooseMovesScreen, CustomGameScreen) {}

namespace EW = EditorWidgets;

namespace {
constexpr int kColumns = 8;
constexpr float kStepX = 205, kStepY = 128;

Vector2 GridPosition(size_t i, float top) {
  const int column = static_cast<int>(i) % kColumns;
  const int row = static_cast<int>(i) / kColumns;
  return Vector2(-717.5f + kStepX * static_cast<float>(column), top - kStepY * static_cast<float>(row));
}
}  // namespace

void ChooseMovesScreen::Awake() {
  CustomGameScreen::Awake();
  EW::Panel(transform(), "Back", Vector2(0, 0), Vector2(1800, 820));
  EW::Label(transform(), "All Label", "EVERY MOVE  (click: choose   X: exclude from promotions)", Vector2(0, 370),
            Vector2(1700, 60), 34, EW::kAccent);
  _moveCardsContainer = Ref<Transform>(EW::Fill(transform(), "All Moves")->transform());
  EW::Label(transform(), "Chosen Label", "STARTING MOVES (at most 8)", Vector2(0, -222), Vector2(1700, 56), 34,
            EW::kAccent);
  _chosenMovesContainer = Ref<Transform>(EW::Fill(transform(), "Chosen Moves")->transform());
}

// Gathers the archetypes first, then walks their starting moves in order, so the result's order is
// the order of the cards. Without an UnlockManager it falls back to the full archetype list. Null
// archetypes and null moves are skipped.
std::vector<CharacterMovementState*> ChooseMovesScreen::FindAllMoves(bool includeCombinedMoves) {
  std::vector<OfficeArchitype*> archetypes;
  if (const UnlockManager* unlocks = UnlockManager::Instance())
    for (const Ref<OfficeArchitype>& a : unlocks->Archetypes()) archetypes.push_back(a.get());
  else archetypes = OfficeArchitype::AllOfficeArchitypes();
  if (PlayerPrefs::GetInt(OfficeArchitype::kGorvaldTrainingComplete) > 0)
    archetypes.push_back(OfficeArchitype::Gorvald());
  std::vector<CharacterMovementState*> moves;
  for (const OfficeArchitype* a : archetypes) {
    if (!a) continue;
    for (const Ref<CharacterMovementState>& m : a->StartingMoves()) {
      if (!m) continue;
      if (includeCombinedMoves) {
        // Follows the links until a null one, so a chain must not loop back on itself. There is no
        // duplicate test on this branch: a move reached from two archetypes is listed twice.
        for (CharacterMovementState* c = m.get(); c; c = c->combinedMove.get()) moves.push_back(c);
      } else if (std::find(moves.begin(), moves.end(), m.get()) == moves.end()) {
        moves.push_back(m.get());
      }
    }
  }
  return moves;
}

void ChooseMovesScreen::Setup(CustomGameData* customGameData) {
  CustomGameScreen::Setup(customGameData);
  // Cards from an earlier Setup are destroyed before the lists are cleared, since the lists are
  // what leads to them. This lets the screen be set up again for other data.
  for (const auto& c : _selectableMoveCards)
    if (c) Object::DestroyImmediate(c->gameObject());
  for (const auto& c : _chosenMoveCards)
    if (c) Object::DestroyImmediate(c->gameObject());
  _selectableMoveCards.clear();
  _chosenMoveCards.clear();
  const std::vector<CharacterMovementState*> all = FindAllMoves(false);
  for (size_t i = 0; i < all.size(); i++) {
    CustomGameMoveCard* card = CustomGameMoveCard::Create(_moveCardsContainer.get(), GridPosition(i, 290));
    card->Setup(all[i]);
    const std::vector<std::string>& excluded = customGameData->excludedMoves;
    card->ExcludedOverlay()->SetActive(std::find(excluded.begin(), excluded.end(), all[i]->name()) != excluded.end());
    _selectableMoveCards.emplace_back(card);
  }
  for (const std::string& name : customGameData->playerMoves) {
    // A saved name that matches no move is logged and gets no card, but it stays in the data.
    auto it = std::find_if(all.begin(), all.end(), [&](const CharacterMovementState* m) { return m->name() == name; });
    if (it == all.end()) {
      Debug::LogWarning("Couldn't find move with name: " + name);
      continue;
    }
    AddChosenCard(*it);
  }
}

// Touches only the cards, never the data, so Setup can use it for names already saved. The card is
// created at the origin and gets its real place from PlaceChosenCards.
CustomGameMoveCard* ChooseMovesScreen::AddChosenCard(CharacterMovementState* move) {
  CustomGameMoveCard* card = CustomGameMoveCard::Create(_chosenMovesContainer.get(), Vector2(0, 0));
  card->Setup(move);
  _chosenMoveCards.emplace_back(card);
  PlaceChosenCards();
  return card;
}

// Positions follow from the list index, so this has to run after each insertion or removal. The
// limit of eight equals the column count, so eight cards fill exactly one row.
void ChooseMovesScreen::PlaceChosenCards() {
  for (size_t i = 0; i < _chosenMoveCards.size(); i++)
    if (auto* rt = _chosenMoveCards[i]->GetComponent<RectTransform>()) rt->SetAnchoredPosition(GridPosition(i, -318));
}

bool ChooseMovesScreen::IsChosenCard(const CustomGameMoveCard* card) const {
  return std::any_of(_chosenMoveCards.begin(), _chosenMoveCards.end(),
                     [card](const Ref<CustomGameMoveCard>& c) { return c.get() == card; });
}

GameObject* ChooseMovesScreen::FindFirstSelectedObject() {
  return _selectableMoveCards.empty() ? CustomGameScreen::FindFirstSelectedObject()
                                      : _selectableMoveCards.front()->gameObject();
}

// The same handler serves both grids: a card found in the chosen list is taken off, any other one
// is added.
void ChooseMovesScreen::HandleMoveCardClicked(CustomGameMoveCard* card) {
  CustomGameData* data = GetCustomGameData();
  if (!data || !card || !card->Move()) return;
  if (!IsChosenCard(card)) {
    // The limit counts saved names, not cards, so a name without a card takes up a place too.
    if (data->playerMoves.size() >= kMaxMoves) return;
    data->playerMoves.push_back(card->Move()->name());
    Save();
    AddChosenCard(card->Move());
    return;
  }
  auto name = std::find(data->playerMoves.begin(), data->playerMoves.end(), card->Move()->name());
  if (name != data->playerMoves.end()) data->playerMoves.erase(name);
  Save();
  // The search must succeed, because IsChosenCard held above and the list has not changed since.
  // The index is taken before the erase, which makes the iterator invalid.
  const auto at = std::find_if(_chosenMoveCards.begin(), _chosenMoveCards.end(),
                               [card](const Ref<CustomGameMoveCard>& c) { return c.get() == card; });
  const int s = static_cast<int>(at - _chosenMoveCards.begin());
  _chosenMoveCards.erase(at);
  Object::Destroy(card->gameObject());
  PlaceChosenCards();
  // With three cards, removing index 2 leaves c = 2 and gives next = 1, while removing index 0
  // keeps next = 0. Removing the only card gives next = -1, and the selection goes to the upper
  // grid.
  const int c = static_cast<int>(_chosenMoveCards.size());
  // The card that followed it, else the one before, else the first of the whole list.
  const int next = s <= c - 1 ? s : s - 1;
  if (next >= 0) Select(_chosenMoveCards[static_cast<size_t>(next)]->gameObject());
  else Select(FindFirstSelectedObject());
}

// Cards in the chosen row are ignored. Excluding a move does not take it off the starting moves,
// so a move can be in both lists.
void ChooseMovesScreen::ToggleMoveCardExclusion(CustomGameMoveCard* card) {
  CustomGameData* data = GetCustomGameData();
  if (!data || !card || !card->Move() || IsChosenCard(card)) return;
  std::vector<std::string>& excluded = data->excludedMoves;
  const std::string& name = card->Move()->name();
  auto it = std::find(excluded.begin(), excluded.end(), name);
  if (it != excluded.end()) {
    excluded.erase(it);
    card->ExcludedOverlay()->SetActive(false);
  } else {
    excluded.push_back(name);
    card->ExcludedOverlay()->SetActive(true);
  }
  Save();
}

// X acts on the card the event system has selected. Without an event system, a selection or a move
// card on the selected object, nothing happens.
void ChooseMovesScreen::Update() {
  CustomGameScreen::Update();
  if (!IsInteractable() || !Input::GetKeyDown(KeyCode::X)) return;
  const EventSystem* events = EventSystem::current();
  GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
  if (auto* card = selected ? selected->GetComponent<CustomGameMoveCard>() : nullptr) ToggleMoveCardExclusion(card);
}
