#include "flow/VictoryScreen.h"

#include "engine/base/Debug.h"

CO_REGISTER(VictoryScreen, SingletonBehaviour<VictoryScreen>) {}

void VictoryScreen::StartVictory() {
  Debug::Log("Victory");
  _gameWon = true;
}
