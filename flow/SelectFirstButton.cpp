/*
 * Hands the chosen object to the event system, both as its default and as its current selection.
 * The flag decides which of the two callbacks does it, so they never both select.
 */
#include "flow/SelectFirstButton.h"

#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"

CO_REGISTER(SelectFirstButton, Behaviour) {}

void SelectFirstButton::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_firstSelected", _firstSelected);
  v.Field("_selectOnEnable", _selectOnEnable);
}

// With the flag set, the selection is made afresh each time the menu is switched on.
void SelectFirstButton::OnEnable() {
  if (_selectOnEnable) Select();
}

// Without the flag it is made once, when the component starts.
void SelectFirstButton::Start() {
  if (!_selectOnEnable) Select();
}

void SelectFirstButton::Select() {
  GameObject* first = _firstSelected.get();
  Debug::Log("Selecting " + (first ? first->name() : std::string("null")));
  EventSystem* events = EventSystem::current();
  if (!events) return;
  events->firstSelectedGameObject = Ref<GameObject>(first);
  events->SetSelectedGameObject(first);
}
