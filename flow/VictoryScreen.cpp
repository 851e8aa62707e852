#include "flow/VictoryScreen.h"

CO_REGISTER(VictoryScreen, SingletonBehaviour<VictoryScreen>) {}

void VictoryScreen::StartVictory() { _gameWon = true; }
