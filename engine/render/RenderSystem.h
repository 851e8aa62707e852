#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Window.h"

struct RenderInit : WindowSettings {
  // No window and no GL: every drawing call does nothing, the game runs the same.
  bool headless = false;
  // Frames are read back as pictures (screenshots): Mesa's software rasteriser draws on the calling
  // thread (unless LP_NUM_THREADS says otherwise), so no tile of a frame can be left undrawn when it
  // is read under load.
  bool readBack = false;
};

// The per-frame drawing into the platform's Window (or nowhere, headless); engine/Engine.cpp plugs
// Simulate and RenderFrame into the frame.
class RenderSystem {
 public:
  // False (with a logged reason) when no window or GL context could be made; nothing changes then.
  static bool Init(const RenderInit& init);
  static void Shutdown();
  static bool IsInitialised();
  static bool IsHeadless();
  // A GL context exists: drawing and pixel reads work.
  static bool HasGL();
  // The context is GLES 3.0 rather than desktop GL.
  static bool IsGles();

  // The interface layer's pass: drawn over the cameras and under the screen overlay.
  static void SetInterfacePass(std::function<void()> pass);

  // Moves particles and trails on (the Animation phase, after the animators); nothing before Init.
  static void Simulate();
  // Draws every enabled camera by depth into the screen target and presents it (the Render phase).
  static void RenderFrame();
  // The last drawn frame of the screen target: RGBA8 rows from the top. Empty without GL.
  static std::vector<uint8_t> ReadScreenPixels(int& width, int& height);

  // Frames drawn since Init.
  static int FramesRendered();
};
