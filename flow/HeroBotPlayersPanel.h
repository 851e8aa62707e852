#pragma once

// The self-playing game on the lobby's players panel: after a moment to read it, it picks the card
// for the number of players asked for, as the keys would (the card selected, then pressed).
struct HeroBotPlayersPanel {
  // True while the panel is up and the heroes should wait for it.
  static bool Answer(int players);
  static void ResetStatics();
};
