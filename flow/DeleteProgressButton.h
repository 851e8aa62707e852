#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/scene/Behaviour.h"

class Button;
class GameObject;

// Wipes every saved key (career, unlocks, settings and flags) after an are-you-sure pop-up.
class DeleteProgressButton : public Behaviour {
  CO_OBJECT(DeleteProgressButton, Behaviour)
 public:
  void ToggleYouSureScreen();
  void DeleteProgress();
  bool AreYouSure() const { return _areYouSure; }
  void Fields(FieldVisitor& v) override;
  // Its own button opens the pop-up; the pop-up's buttons confirm and cancel.
  void Start() override;

 private:
  Ref<GameObject> _youSurePopUp;
  bool _areYouSure = false;
  Ref<Button> _confirmButton, _cancelButton;
  std::vector<Signal<>::Token> _tokens;
};
