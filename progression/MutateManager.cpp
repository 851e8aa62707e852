/*
 * Lets a player swap one of the moves in their list for the combined move it names. CanMutate has
 * to come first: it raises isMutation, and SetMutateScreen only hides the screen while that flag
 * is down. ShowUI then fills the widgets as the selection moves, and MutateMove applies the
 * choice. The clicks counted on the pause menu are compared with the number of players CanMutate
 * counted, and when they meet, the menu ends for everyone. Widgets are held in vectors indexed by
 * player number.
 */
#include "progression/MutateManager.h"
#include "engine/base/FieldVisitor.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "flow/IndividualPlayerUIController.h"
#include "flow/PauseMenuContoller.h"
#include "flow/PlayerManager.h"
#include "presentation/TimeManager.h"
#include "progression/MoveListObject.h"
#include "progression/MoveManager.h"
#include "progression/MoveUI.h"
#include "progression/MoveUIManager.h"
#include "states/CharacterMovementState.h"

#include <string>

CO_REGISTER(MutateManager, SingletonBehaviour<MutateManager>) {}

namespace {
// Gives null for an index outside the vector, so a player number with no widget assigned is
// skipped by the callers' null tests. With two entries, both -1 and 2 give null.
template <class T>
T* At(const std::vector<Ref<T>>& v, int i) {
  return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)].get() : nullptr;
}
MoveListObject* ListOf(int playerNumber) {
  const MoveManager* moves = MoveManager::Instance();
  return moves ? moves->GetMoveList(playerNumber) : nullptr;
}
}  // namespace

void MutateManager::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_mutationScreen", _mutationScreen);
  v.Field("_mutationIcon", _mutationIcon);
  v.Field("_mutationName", _mutationName);
  v.Field("_moveIcon", _moveIcon);
  v.Field("_moveName", _moveName);
  v.Field("_noMove", _noMove);
  v.Field("_mutateDescription", _mutateDescription);
  v.Field("_mutateDescriptionText", _mutateDescriptionText);
  v.Field("_playerScreens", _playerScreens);
}

void MutateManager::Start() {
  _eventSystem = Ref<EventSystem>(EventSystem::current());
  // Hidden from the start, so that the screen shows only once SetMutateScreen finds a choice to
  // offer.
  if (GameObject* screen = _mutationScreen.get()) screen->SetActive(false);
}

// More than a query: each successful call adds one to the count MutateMove waits for, so asking
// twice for the same player counts that player twice. A failed call leaves isMutation alone, which
// keeps a choice opened for another player.
bool MutateManager::CanMutate(int playerNumber) {
  const MoveListObject* list = ListOf(playerNumber);
  if (!list) return false;
  for (const MoveObject& entry : list->moves)
    if (entry.characterMovementState && entry.characterMovementState->combinedMove) {
      // Returning at the first match counts a player with three combinable moves once, not three
      // times.
      isMutation = true;
      numOfPlayerThatCanMutate += 1;
      return true;
    }
  return false;
}

void MutateManager::ToggleUI(bool isOn, int playerNumber) {
  if (Transform* screen = At(_playerScreens, playerNumber)) screen->gameObject()->SetActive(isOn);
}

void MutateManager::SetMutateScreen(int playerNumber) {
  GameObject* screen = _mutationScreen.get();
  if (!isMutation) {
    if (screen) screen->SetActive(false);
    return;
  }
  if (screen) screen->SetActive(true);
  ToggleUI(true, playerNumber);
  const PlayerManager* players = PlayerManager::Instance();
  // A lone player, or a scene without a PlayerManager, uses the event system's selection; with two
  // or more, focus is set through each player's own controller instead.
  if (!players || players->totalPlayers < 2) {
    const MoveUIManager* bar = MoveUIManager::Instance();
    const auto* row = bar ? &bar->Row(playerNumber) : nullptr;
    // Falls back to the current event system when the one kept by Start is not there.
    EventSystem* es = _eventSystem ? _eventSystem.get() : EventSystem::current();
    if (row && !row->empty() && row->front() && es) {
      es->firstSelectedGameObject = Ref<GameObject>(row->front()->gameObject());
      es->SetSelectedGameObject(row->front()->gameObject());
    }
  } else if (MoveUIManager* bar = MoveUIManager::Instance()) {
    // The player's mutation cursor on the first card of the player's own row, kept to that row.
    bar->SetUpCursors();
    const auto& row = bar->Row(playerNumber);
    IndividualPlayerUIController* c = bar->PlayerUIController(playerNumber);
    if (c && !row.empty() && row.front())
      c->SetFocus(bar->MutatePlayerCursor(), row.front()->GetComponent<Selectable>(), bar->RowParent(playerNumber));
  }
  // Shows the result for the first move at once, before the player has selected anything.
  Preview(playerNumber, 0);
}

// An index outside the list leaves the previous preview standing. A move without a combined move
// is shown with the _noMove picture and an empty name.
void MutateManager::Preview(int playerNumber, int moveIndex) {
  const MoveListObject* list = ListOf(playerNumber);
  if (!list || moveIndex < 0 || moveIndex >= list->MovesCount()) return;
  const MoveObject& entry = list->moves[static_cast<size_t>(moveIndex)];
  const CharacterMovementState* combined =
      entry.characterMovementState ? entry.characterMovementState->combinedMove.get() : nullptr;
  if (Image* icon = At(_mutationIcon, playerNumber)) icon->SetSprite(combined ? combined->iconNew() : _noMove);
  if (Text* name = At(_mutationName, playerNumber)) name->SetText(combined ? combined->moveName : std::string());
}

void MutateManager::ShowUI(int moveIndex, int playerNumber) {
  const MoveListObject* list = ListOf(playerNumber);
  if (!list || moveIndex < 0 || moveIndex >= list->MovesCount()) return;
  Preview(playerNumber, moveIndex);
  const MoveObject& entry = list->moves[static_cast<size_t>(moveIndex)];
  const CharacterMovementState* combined =
      entry.characterMovementState ? entry.characterMovementState->combinedMove.get() : nullptr;
  // The panel is shown only for a combined move that has a description; otherwise it is hidden and
  // its old text stays in place unseen.
  GameObject* panel = At(_mutateDescription, playerNumber);
  const bool describe = combined && !combined->moveDescription.empty();
  if (panel) panel->SetActive(describe);
  if (Text* text = At(_mutateDescriptionText, playerNumber); text && describe) text->SetText(combined->moveDescription);
  if (Image* icon = At(_moveIcon, playerNumber)) icon->SetSprite(entry.icon);
  if (Text* name = At(_moveName, playerNumber))
    name->SetText(entry.characterMovementState ? entry.characterMovementState->moveName : std::string());
}

// Reads the text back from the widget Preview wrote, so no second copy of the preview has to be
// kept in step.
std::string MutateManager::PreviewName(int playerNumber) const {
  const Text* name = At(_mutationName, playerNumber);
  return name ? name->text() : std::string();
}

std::shared_ptr<Texture2D> MutateManager::PreviewIcon(int playerNumber) const {
  const Image* icon = At(_mutationIcon, playerNumber);
  return icon ? icon->sprite() : nullptr;
}

bool MutateManager::IsDescriptionShown(int playerNumber) const {
  const GameObject* panel = At(_mutateDescription, playerNumber);
  return panel && panel->activeSelf();
}

void MutateManager::MutateMove(int moveIndex, MoveUI* moveUI, int playerNumber) {
  PauseMenuContoller* menu = PauseMenuContoller::Instance();
  // Counted before the move is checked, so a choice that mutates nothing still lets the menu
  // finish.
  if (menu) menu->numberOfClicks += 1;
  // The card's own list is preferred; the player's list is looked up only when there is no card or
  // the card has none.
  MoveListObject* list = moveUI && moveUI->MoveList() ? moveUI->MoveList() : ListOf(playerNumber);
  if (list && moveIndex >= 0 && moveIndex < list->MovesCount()) {
    MoveObject& entry = list->moves[static_cast<size_t>(moveIndex)];
    if (entry.characterMovementState && entry.characterMovementState->combinedMove) {
      entry.Mutate();
      // Reload follows Mutate so that it acts on the entry as mutated.
      entry.Reload();
    }
  }
  if (moveUI) moveUI->UpdateCanBePerformed();
  MoveUIManager* bar = MoveUIManager::Instance();
  if (bar) bar->MoveDown(playerNumber);
  ToggleUI(false, playerNumber);
  if (bar) bar->ResetSinglePlayersMoveListUI(playerNumber);
  // With two players able to mutate, the first choice gives 1 < 2 and returns with the menu still
  // open; the second gives 2 < 2, which is false, and closes it. Without a menu there is no click
  // count, so the first choice closes the screen.
  if (menu && menu->numberOfClicks < numOfPlayerThatCanMutate) return;
  if (auto* time = TimeManager::Instance()) time->LerpTimeScaleTo(1.0f);
  if (menu) menu->EndMenu();
  if (bar) bar->ResetMoveListUI();
  if (GameObject* screen = _mutationScreen.get()) screen->SetActive(false);
  // From here SetMutateScreen hides the screen again until CanMutate next succeeds. The player
  // count is not cleared here; ResetNumMutatingPlayers does that.
  isMutation = false;
}
