#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Window;

struct RenderInit {
  // No window and no GL: every drawing call does nothing, the game runs the same.
  bool headless = false;
  int width = 960;
  int height = 540;
  bool vsync = true;
  bool fullscreen = false;
  bool resizable = true;
  // Ask for GLES 3.0 first (what the Android port runs); desktop GL 3.3 core otherwise.
  bool gles = false;
  std::string title = "Corner Office";
};

// The window, the GL context and the per-frame drawing; engine/Engine.cpp plugs Simulate and
// RenderFrame into the frame.
class RenderSystem {
 public:
  // False (with a logged reason) when no window or GL context could be made; nothing changes then.
  static bool Init(const RenderInit& init);
  static void Shutdown();
  static bool IsInitialised();
  static bool IsHeadless();
  // A GL context exists: drawing and pixel reads work.
  static bool HasGL();
  static SDL_Window* window();
  // The context is GLES 3.0 rather than desktop GL.
  static bool IsGles();

  static bool IsFullscreen();
  static void SetFullscreen(bool fullscreen);
  static void SetVSync(bool on);

  // Moves particles and trails on (the Animation phase, after the animators); nothing before Init.
  static void Simulate();
  // Draws every enabled camera by depth into the screen target and presents it (the Render phase).
  static void RenderFrame();
  // The last drawn frame of the screen target: RGBA8 rows from the top. Empty without GL.
  static std::vector<uint8_t> ReadScreenPixels(int& width, int& height);

  // Input layer: the window's drawable size changed.
  static void OnResize();
  // Frames drawn since Init.
  static int FramesRendered();
};
