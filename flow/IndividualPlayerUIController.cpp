/*
 * Moves one player's cursor over menu elements and passes selects, leaves and presses on to them.
 * Setup attaches the input and SetFocus makes the cursor and its first selection; from then on
 * Update turns new direction presses into Select calls and a submit into a click. All controllers
 * share _selectionCount, which Select raises and DeselectCurrentSelection lowers, so an element
 * hears of a leave only when its last cursor goes.
 */
#include "flow/IndividualPlayerUIController.h"

#include <vector>

#include "character/PlayerInput.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "flow/IMultiplePlayerCursorHandler.h"
#include "flow/PlayerCursor.h"

CO_REGISTER(IndividualPlayerUIController, Behaviour) {}
CO_RESET_STATICS(IndividualPlayerUIController) { _selectionCount.clear(); }

void IndividualPlayerUIController::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("_playerNumber", _playerNumber);
}

void IndividualPlayerUIController::Setup(int playerNumber) {
  _playerNumber = playerNumber;
  PlayerInput* input = gameObject()->AddComponent<PlayerInput>();
  input->SetPlayerNumber(playerNumber);
  _playerInput = Ref<PlayerInput>(input);
}

// Looks up with find because indexing the map would leave a zero entry for every element merely
// asked about.
int IndividualPlayerUIController::SelectionCount(const Selectable* element) {
  const auto it = _selectionCount.find(element);
  return it == _selectionCount.end() ? 0 : it->second;
}

// The container is stored before the closing Select, which checks its target against it. A null
// template still changes the selection but leaves no cursor, and then Update ignores the player's
// input.
void IndividualPlayerUIController::SetFocus(PlayerCursor* prefab, Selectable* objectToSelect,
                                            Transform* onlyAllowContainer) {
  if (PlayerCursor* old = _playerCursor.get()) Destroy(old->gameObject());
  _playerCursor = nullptr;
  if (prefab) {
    GameObject* copy = Instantiate(prefab->gameObject());
    if (PlayerCursor* cursor = copy ? copy->GetComponent<PlayerCursor>() : nullptr) {
      cursor->Setup(this);
      _playerCursor = Ref<PlayerCursor>(cursor);
    }
  }
  _lastCursorPrefab = Ref<PlayerCursor>(prefab);
  _onlyAllowContainer = Ref<Transform>(onlyAllowContainer);
  Select(objectToSelect);
}

void IndividualPlayerUIController::SetFocus(Selectable* objectToSelect, Transform* onlyAllowContainer) {
  if (!_lastCursorPrefab) {
    Debug::LogError("no cursor template given to player " + std::to_string(_playerNumber) + " yet");
    return;
  }
  SetFocus(_lastCursorPrefab.get(), objectToSelect, onlyAllowContainer);
}

// A refused target leaves the present selection and its count as they were. The test compares the
// direct parent, so a grandchild of the container is refused too.
void IndividualPlayerUIController::Select(Selectable* target) {
  if (!target) return;
  if (const Transform* only = _onlyAllowContainer.get(); only && target->transform()->parent() != only) {
    Debug::LogDebug("player " + std::to_string(_playerNumber) + " cursor kept off " + target->gameObject()->name());
    return;
  }
  // The old element is left before the new one is entered. Selecting the same element again as its
  // only cursor takes the count from 1 to 0 and back to 1, sending a deselect and then a select;
  // with two cursors on it the count goes 2, 1, 2 and only the select is sent.
  if (_currentSelection) DeselectCurrentSelection();
  _currentSelection = Ref<Selectable>(target);
  if (PlayerCursor* cursor = _playerCursor.get()) cursor->MoveToParent(target->transform());
  // A missing entry starts at 0, so the first cursor to arrive makes it 1.
  _selectionCount[target] += 1;
  Debug::LogDebug("player " + std::to_string(_playerNumber) + " cursor on " + target->gameObject()->name());
  BaseEventData e;
  ExecuteEvents::Execute<ISelectHandler>(target->gameObject(), [&e](ISelectHandler& h) { h.OnSelect(e); });
  const int player = _playerNumber;
  ExecuteEvents::Execute<IMultiplePlayerCursorHandler>(
      target->gameObject(), [player](IMultiplePlayerCursorHandler& h) { h.OnSelect(player); });
}

// Lowers the count but keeps _currentSelection, so a caller must replace or clear it afterwards,
// as Select and DropCursor do; a second call without that would take away another player's share.
// With two cursors on the element the first leave goes from 2 to 1 and sends nothing, and the
// second removes the entry and tells both kinds of handler, with the number of the player who left
// last.
void IndividualPlayerUIController::DeselectCurrentSelection() {
  Selectable* current = _currentSelection.get();
  if (!current) return;
  // An element whose entry is already gone (a cursor focused again after its entry was removed)
  // counts as the last cursor leaving.
  auto it = _selectionCount.find(current);
  if (it != _selectionCount.end() && --it->second > 0) return;
  if (it != _selectionCount.end()) _selectionCount.erase(it);
  BaseEventData e;
  ExecuteEvents::Execute<IDeselectHandler>(current->gameObject(), [&e](IDeselectHandler& h) { h.OnDeselect(e); });
  const int player = _playerNumber;
  ExecuteEvents::Execute<IMultiplePlayerCursorHandler>(
      current->gameObject(), [player](IMultiplePlayerCursorHandler& h) { h.OnDeselect(player); });
}

void IndividualPlayerUIController::DropCursor() {
  DeselectCurrentSelection();
  _currentSelection = nullptr;
  if (PlayerCursor* cursor = _playerCursor.get()) {
    // The cursor is still a child of the element at this point, which is why the loop below has to
    // leave it out.
    cursor->gameObject()->SetActive(false);
    // A cursor left alone on the item shows its whole frame again.
    if (Transform* at = cursor->transform()->parent())
      for (int i = 0; i < at->childCount(); i++)
        if (PlayerCursor* other = at->GetChild(i)->gameObject()->GetComponent<PlayerCursor>(); other && other != cursor)
          other->ResetBorder();
    Destroy(cursor->gameObject());
  }
  _playerCursor = nullptr;
}

// The cursors on the card are gathered before any of them is touched, because dropping or
// refocusing one changes the very children being walked by index. If players 1 and 2 rest on the
// card and player 1 takes it, player 1 loses the cursor while player 2 gets a fresh one on the
// next element, still bound to the same container.
void IndividualPlayerUIController::CardTaken(GameObject* card, int playerNumber, GameObject* next) {
  if (!card) return;
  std::vector<Ref<IndividualPlayerUIController>> on;
  Transform* t = card->transform();
  for (int i = 0; i < t->childCount(); i++)
    if (PlayerCursor* cursor = t->GetChild(i)->gameObject()->GetComponent<PlayerCursor>())
      if (IndividualPlayerUIController* c = cursor->PlayerUIController()) on.emplace_back(c);
  Selectable* nextSelectable = next ? next->GetComponent<Selectable>() : nullptr;
  for (const Ref<IndividualPlayerUIController>& c : on) {
    if (!c) continue;
    if (c->PlayerNumber() == playerNumber) c->DropCursor();
    else if (nextSelectable) c->SetFocus(nextSelectable, c->_onlyAllowContainer.get());
  }
}

void IndividualPlayerUIController::Update() {
  // After DropCursor this stops the player from moving or pressing until SetFocus gives a new
  // cursor.
  if (!_playerCursor) return;
  const PlayerInput* input = _playerInput.get();
  Selectable* current = _currentSelection.get();
  if (!input || !current) return;
  // The later direction wins: right over left over down over up.
  Selectable* next = nullptr;
  // Only the change from released to pressed counts, so a held direction moves the cursor one
  // element, not one per frame.
  if (input->up && !input->wasUp) next = current->FindSelectableOnUp();
  if (input->down && !input->wasDown) next = current->FindSelectableOnDown();
  if (input->left && !input->wasLeft) next = current->FindSelectableOnLeft();
  if (input->right && !input->wasRight) next = current->FindSelectableOnRight();
  if (next) {
    // A move uses up the frame, so a submit pressed together with a direction is not acted on in
    // that update.
    Select(next);
    return;
  }
  if (!input->PressSubmit()) return;
  const int player = _playerNumber;
  // A handler that wants the player's number takes the press alone; returning here keeps an
  // element with both kinds of handler from being pressed twice. Otherwise it falls back to an
  // ordinary click, and only that path checks whether the element is interactable.
  if (ExecuteEvents::Execute<IMultiplePlayerCursorHandler>(
          current->gameObject(), [player](IMultiplePlayerCursorHandler& h) { h.OnClick(player); }))
    return;
  if (!current->IsInteractable()) return;
  PointerEventData click;
  ExecuteEvents::Execute<IPointerClickHandler>(current->gameObject(),
                                               [&click](IPointerClickHandler& h) { h.OnPointerClick(click); });
}
