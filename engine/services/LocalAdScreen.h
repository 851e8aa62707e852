#pragma once
#include "engine/math/Color.h"

// The local advert provider on the game's screen. While attached (a window exists), a shown
// full-screen advert is drawn over the whole frame as a placeholder panel naming its format, and
// shown banners as strips; Esc, a mouse click or a tap closes the advert, and the press that did
// is hidden from the game. It runs in the frame's Input phase whatever the time scale. Drawing
// goes through the render layer's screen overlay, which does nothing without GL.
struct LocalAdScreen {
  static void Attach();
  static void Detach();
  static bool IsAttached();
  // While attached: closes a shown advert on a press (the frame's Input phase, after polling) and
  // draws the adverts (its Render phase, before the frame is drawn).
  static void HandleInput();
  static void Draw();

  static constexpr Color kPanelColor{0.22f, 0.16f, 0.38f, 1.0f};
  // Banners without a background colour of their own.
  static constexpr Color kBannerColor{0.86f, 0.86f, 0.82f, 1.0f};
};
