#pragma once
#include <vector>

#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"
#include "engine/base/Signal.h"

class Button;
class GameObject;
class Text;

// The run's end-of-ride screen, in its least form: the floor-cleared panel that holds the game
// until the player presses next. The game-over, revive, rating, advert and hero-offer steps and
// the boss alarm come with the run's screens.
class GameOverUI : public SingletonBehaviour<GameOverUI> {
  CO_OBJECT(GameOverUI, SingletonBehaviour<GameOverUI>)
 public:
  void Fields(FieldVisitor& v) override;

  // At the end of every ride: 0.16 s later the panel shows "Floor " + level × 3 + " cleaned" and
  // game time stops until Next.
  void GameWin();
  // Offered by every ride and arrival before a boss level; nothing to show yet.
  void AlarmBoss() {}
  // The panel's next button: game time runs again at the scale it had.
  void Next();

  bool IsFloorClearedShown() const;

  void Start() override;
  void OnDestroy() override;

 private:
  friend class GameOverUITestAccess;

  Ref<GameObject> gameWin;
  Ref<Text> textFloorWin;
  Ref<Button> btNext;
  // The time scale when the panel opened.
  float t = 1.0f;
  Signal<>::Token _nextToken;
};
