#pragma once
#include "engine/scene/Behaviour.h"

// One player's menu controller in two-player menus. So far the player number its cursor and
// input go by; the cursor's walk over the menus comes with the menus.
class IndividualPlayerUIController : public Behaviour {
  CO_OBJECT(IndividualPlayerUIController, Behaviour)
 public:
  int PlayerNumber() const { return _playerNumber; }
  // Takes the player's number and gives the controller's object that player's input.
  void Setup(int playerNumber);

  void Fields(FieldVisitor& v) override;

 private:
  int _playerNumber = 0;
};
