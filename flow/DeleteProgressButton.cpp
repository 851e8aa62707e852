/*
 * Guards a wipe of the player prefs with a pop-up. The component's own button and the cancel
 * button both flip `_areYouSure`, which the pop-up's visibility follows, and the confirm button
 * erases and then closes.
 */
#include "flow/DeleteProgressButton.h"

#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

CO_REGISTER(DeleteProgressButton, Behaviour) {}

void DeleteProgressButton::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_youSurePopUp", _youSurePopUp);
  v.Field("_confirmButton", _confirmButton);
  v.Field("_cancelButton", _cancelButton);
}

void DeleteProgressButton::Start() {
  if (GameObject* popUp = _youSurePopUp.get()) popUp->SetActive(false);
  if (Button* b = GetComponent<Button>()) _tokens.push_back(b->onClick().Connect([this] { ToggleYouSureScreen(); }));
  if (Button* b = _confirmButton.get()) _tokens.push_back(b->onClick().Connect([this] { DeleteProgress(); }));
  if (Button* b = _cancelButton.get()) _tokens.push_back(b->onClick().Connect([this] { ToggleYouSureScreen(); }));
}

void DeleteProgressButton::ToggleYouSureScreen() {
  _areYouSure = !_areYouSure;
  if (GameObject* popUp = _youSurePopUp.get()) popUp->SetActive(_areYouSure);
  // On closing, the selection is cleared so it does not stay on a button of the hidden pop-up.
  if (!_areYouSure)
    if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(nullptr);
}

void DeleteProgressButton::DeleteProgress() {
  Debug::Log(" *********************  DELETE PLAYER PREFS ");
  PlayerPrefs::DeleteAll();
  // Saving after the delete writes the emptied store out, so the wipe outlasts the session.
  PlayerPrefs::Save();
  // The check matters because a toggle while the pop-up is closed would open it.
  if (_areYouSure) ToggleYouSureScreen();
}
