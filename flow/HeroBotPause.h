#pragma once

// The --autoplay bot's answers to the pause menu and the victory: an open pause menu is resumed
// after a moment, and once the victory's choices show, the selected one (ending the career) is
// taken after a moment to read it. Both hold the hero still meanwhile.
struct HeroBotPause {
  // True while the pause menu or the victory holds the bot's hero.
  static bool Holds();
  static void ResetStatics();
  static constexpr float kRead = 1.5f;
};
