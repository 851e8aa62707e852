#pragma once
#include <SDL.h>

// A key event as SDL would queue it.
inline SDL_Event KeyEvent(SDL_Keycode key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = key;
  return e;
}
