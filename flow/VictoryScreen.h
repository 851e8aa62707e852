#pragma once
#include "core/singletons/SingletonBehaviour.h"

// The run's victory: marks the game as won. The screen and its sequence come with the end screens.
class VictoryScreen : public SingletonBehaviour<VictoryScreen> {
  CO_OBJECT(VictoryScreen, SingletonBehaviour<VictoryScreen>)
 public:
  void StartVictory();
  bool IsGameWon() const { return _gameWon; }

 private:
  bool _gameWon = false;
};
