#pragma once
#include <map>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class GameObject;
class PlayerCursor;
class PlayerInput;
class Selectable;
class Transform;

// One player's cursor in two-player menus: it walks the menu's navigation with that player's
// input and presses with the player's submit. Every controller shares a count per element of the
// cursors resting on it, so an element stays highlighted while any player is on it.
class IndividualPlayerUIController : public Behaviour {
  CO_OBJECT(IndividualPlayerUIController, Behaviour)
 public:
  int PlayerNumber() const { return _playerNumber; }
  // Takes the player's number and gives the controller's object that player's input.
  void Setup(int playerNumber);
  // A fresh cursor from the template, then selects the element; with a container, the cursor
  // only moves among that container's children.
  void SetFocus(PlayerCursor* playerCursorPrefab, Selectable* objectToSelect, Transform* onlyAllowContainer);
  // The same with the template given last.
  void SetFocus(Selectable* objectToSelect, Transform* onlyAllowContainer);
  void Select(Selectable* target);
  void DeselectCurrentSelection();

  // The player has chosen: the cursor goes and its element is left.
  void DropCursor();
  // `card` was taken by `playerNumber`: that player's cursor on it goes, every other cursor on it
  // moves onto `next` (left where it is without one).
  static void CardTaken(GameObject* card, int playerNumber, GameObject* next);

  Selectable* CurrentSelection() const { return _currentSelection.get(); }
  PlayerCursor* Cursor() const { return _playerCursor.get(); }
  // How many cursors rest on the element (0 without an entry).
  static int SelectionCount(const Selectable* element);
  static void ResetStatics();

  void Fields(FieldVisitor& v) override;
  void Update() override;

 private:
  Ref<PlayerInput> _playerInput;
  Ref<Selectable> _currentSelection;
  // Kept across scenes; keyed by the element's handle so a destroyed element reads as absent.
  static inline std::map<const Object*, int> _selectionCount;
  int _playerNumber = 0;
  Ref<PlayerCursor> _lastCursorPrefab;
  Ref<PlayerCursor> _playerCursor;
  Ref<Transform> _onlyAllowContainer;
};
