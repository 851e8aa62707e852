#pragma once

class GameOverUI;

// The self-playing run's answers to the run's screens: next on the floor-cleared panel, no to the
// rating prompt, ok to the no-internet notice, the hero offer taken while a rewarded video is
// ready, the revive accepted once per run scene (the next death plays out its countdown), and play
// again on the final panel. Each answer comes after a moment to read the screen, in real time.
struct HeroBotMenus {
  // Called once per frame by the screens while the bot plays.
  static void Answer(GameOverUI& screens);
  // In a window a placeholder advert stays until closed: the bot closes it once watched (a
  // rewarded one after its reward).
  static void CloseAdvert();
  // True while a panel holds the game and the heroes stand still.
  static bool Holds();
  static void ResetStatics();

  static constexpr float kReadPanel = 1.0f;
};
