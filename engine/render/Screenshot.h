#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Camera;
class Texture2D;

// Screen and camera captures written as PNG files.
struct Screenshot {
  // Writes the screen as drawn in frame `frame` (Time::frameCount() of that frame). False, with a
  // logged reason, when nothing can be drawn (headless or no GL) or the request is malformed.
  static bool Request(const std::string& path, int frame);
  // Writes the screen once this frame has been drawn.
  static bool CaptureScreenshot(const std::string& path);
  // The screen as last drawn; nullptr without GL.
  static std::shared_ptr<Texture2D> CaptureScreenshotAsTexture();
  // Draws `camera` into a new width x height target now, reads it as RGB and writes a PNG
  // (the developer time-lapse). False on failure; the camera is left as it was.
  static bool CaptureCamera(Camera& camera, int width, int height, const std::string& path);
  // Requests still waiting for their frame.
  static int PendingCount();
  // Files written and failed since start.
  static int WrittenCount();
  static int FailedCount();
  static void CancelAll();

  // Render layer: whether a request waits for the frame being drawn, and the frame as drawn (RGBA
  // rows from the top; empty without GL).
  static bool WantsThisFrame();
  static void OnFrameRendered(const std::vector<uint8_t>& rgba, int width, int height);
};
