#pragma once
#include "engine/math/Color.h"

// The local advert provider on the game's screen. While attached (a window exists), a shown
// full-screen advert is drawn over the whole frame as a placeholder panel naming its format, and
// shown banners as strips; Esc, a mouse click or a tap closes the advert, and the press that did
// is hidden from the game. It runs in the frame's Input phase whatever the time scale. Drawing
// goes through the render layer's screen overlay, which does nothing without GL.
struct LocalAdScreen {
  // Plugs into the frame loop after input polling and before drawing.
  static void Attach();
  static void Detach();
  static bool IsAttached();

  static constexpr Color kPanelColor{0.22f, 0.16f, 0.38f, 1.0f};
  // Banners without a background colour of their own.
  static constexpr Color kBannerColor{0.86f, 0.86f, 0.82f, 1.0f};
};
