/*
 * Gives or takes a screen's interaction through its CanvasGroup and keeps track of the selected
 * element. DisableInteraction and EnableInteraction switch the behaviour and the group together.
 * While both are on, Update follows the selection, so the remembered object can be selected again
 * when the screen returns.
 */
#include "flow/editor/CustomGameScreen.h"

#include "building/CustomGameManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "flow/editor/CustomGameSetupUI.h"

CO_REGISTER(CustomGameScreen, Behaviour) {}

void CustomGameScreen::Awake() {
  _canvasGroup = Ref<CanvasGroup>(GetComponent<CanvasGroup>());
  if (!_canvasGroup) _canvasGroup = Ref<CanvasGroup>(gameObject()->AddComponent<CanvasGroup>());
}

void CustomGameScreen::Update() {
  if (!IsInteractable()) return;
  EventSystem* events = EventSystem::current();
  if (!events) return;
  // A lost selection is put back first and the current one is remembered after that; the other way
  // round, a null would replace the remembered object.
  if (!events->currentSelectedGameObject() && _lastSelectedObject)
    events->SetSelectedGameObject(_lastSelectedObject.get());
  _lastSelectedObject = Ref<GameObject>(events->currentSelectedGameObject());
}

GameObject* CustomGameScreen::FindFirstSelectedObject() {
  for (Selectable* s : GetComponentsInChildren<Selectable>(false))
    if (s->IsInteractable()) return s->gameObject();
  return nullptr;
}

void CustomGameScreen::OnEscapePressed() {
  if (auto* setup = CustomGameSetupUI::Instance()) setup->TogglePauseMenu();
}

void CustomGameScreen::DisableInteraction() {
  // Covers a call that comes before Awake has stored the group.
  if (!_canvasGroup) _canvasGroup = Ref<CanvasGroup>(GetComponentInChildren<CanvasGroup>(true));
  SetEnabled(false);
  if (_canvasGroup) _canvasGroup->interactable = false;
}

void CustomGameScreen::EnableInteraction() {
  SetEnabled(true);
  if (_canvasGroup) _canvasGroup->interactable = true;
  // The group is opened before this search, since FindFirstSelectedObject skips elements that are
  // not interactable. With none found, Select gets null and clears the selection.
  if (!_lastSelectedObject) _lastSelectedObject = Ref<GameObject>(FindFirstSelectedObject());
  Select(_lastSelectedObject.get());
}

bool CustomGameScreen::IsInteractable() const { return _canvasGroup && _canvasGroup->interactable; }

void CustomGameScreen::Save() const {
  // Does nothing until Setup has given a record.
  if (_customGameData) CustomGameManager::SaveCustomGameData(*_customGameData);
}

void CustomGameScreen::Select(GameObject* go) {
  _lastSelectedObject = Ref<GameObject>(go);
  if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(go);
}
