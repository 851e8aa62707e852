/*
 * Checks each frame whether the event system has lost its selection and, if so, gives back the
 * object that other code stored in lastSelectedObject.
 */
#include "flow/SelectionManager.h"

#include "engine/base/FieldVisitor.h"
#include "engine/ui/EventSystem.h"

CO_REGISTER(SelectionManager, SingletonBehaviour<SelectionManager>) {}

void SelectionManager::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("lastSelectedObject", lastSelectedObject);
}

// Looked up once: with no event system at this point, Update does nothing.
void SelectionManager::Start() { _eventSystem = Ref<EventSystem>(EventSystem::current()); }

void SelectionManager::Update() {
  EventSystem* system = _eventSystem.get();
  if (!system || system->currentSelectedGameObject()) return;
  if (GameObject* last = lastSelectedObject.get()) system->SetSelectedGameObject(last);
}
