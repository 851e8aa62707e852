/*
 * Turns drawn frames and camera views into PNG files and counts the successes and failures. Screen
 * requests wait in g_pending until the render layer asks WantsThisFrame and hands the pixels to
 * OnFrameRendered, which writes the due ones and drops the overdue ones. CaptureCamera skips the
 * queue and does its work at once, and CaptureScreenshotAsTexture reads the screen straight back
 * without writing a file.
 */
#include "engine/render/Screenshot.h"

#include <vector>

#include "engine/base/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"

namespace {
struct Pending {
  std::string path;
  int frame;  // -1: the current frame
};
std::vector<Pending> g_pending;
int g_written = 0;
int g_failed = 0;

// Both the queued and the camera captures end here, so the two counters cover both paths.
bool Write(const Texture2D& tex, const std::string& path) {
  bool ok = WriteFileBytes(path, tex.EncodeToPNG());
  (ok ? g_written : g_failed)++;
  if (ok) Debug::Log("screenshot: wrote " + path);
  return ok;
}

// RGBA rows from the top, as the screen was read, into a texture (rows from the bottom).
std::shared_ptr<Texture2D> FromScreenRows(const std::vector<uint8_t>& rgba, int width, int height) {
  // The size is checked in full because the loop below indexes rgba without bounds checks; an
  // empty buffer gives nullptr.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) return nullptr;
  std::vector<Color32> pixels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; y++)
    for (int x = 0; x < width; x++) {
      // Flips the rows: with height 3, texture row 0 is read from screen row 2, the lowest one.
      const uint8_t* p = &rgba[(static_cast<size_t>(height - 1 - y) * width + x) * 4];
      pixels[static_cast<size_t>(y) * width + x] = Color32(p[0], p[1], p[2], p[3]);
    }
  auto tex = std::make_shared<Texture2D>(width, height, TextureFormat::RGB24);
  tex->SetPixels32(pixels);
  return tex;
}

bool CanDraw(const std::string& path) {
  if (path.empty()) {
    Debug::LogError("screenshot: no file name given");
    return false;
  }
  if (!RenderSystem::HasGL()) {
    Debug::LogError("screenshot: nothing is drawn without a window (headless); '" + path + "' not written");
    return false;
  }
  return true;
}
}  // namespace

bool Screenshot::Request(const std::string& path, int frame) {
  // Starting at 1 also keeps callers from passing -1, which the queue reserves for the current
  // frame.
  if (frame < 1) {
    Debug::LogError("screenshot: frame must be 1 or more, got " + std::to_string(frame));
    return false;
  }
  if (!CanDraw(path)) return false;
  g_pending.push_back({path, frame});
  return true;
}

bool Screenshot::CaptureScreenshot(const std::string& path) {
  if (!CanDraw(path)) return false;
  // -1 matches whatever frame is drawn next, so a call made after this frame's OnFrameRendered is
  // served by the following one.
  g_pending.push_back({path, -1});
  return true;
}

std::shared_ptr<Texture2D> Screenshot::CaptureScreenshotAsTexture() {
  if (!RenderSystem::HasGL()) return nullptr;
  auto tex = std::make_shared<Texture2D>(Screen::width(), Screen::height(), TextureFormat::RGB24);
  RenderTexture* prev = RenderTexture::active();
  // With no active render texture, ReadPixels falls back to the screen framebuffer; the caller's
  // target is put back afterwards.
  RenderTexture::SetActive(nullptr);
  tex->ReadPixels(Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())), 0, 0);
  RenderTexture::SetActive(prev);
  return tex;
}

bool Screenshot::CaptureCamera(Camera& camera, int width, int height, const std::string& path) {
  if (!CanDraw(path)) return false;
  // 8192 is also the limit Texture2D clamps to, so the texture made below has the same size as the
  // target.
  if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
    Debug::LogError("screenshot: bad capture size " + std::to_string(width) + "x" + std::to_string(height));
    return false;
  }
  RenderTexture target(width, height, 24);
  // Created before the camera is touched, so this early return has nothing to undo.
  if (!target.Create()) return false;
  Ref<RenderTexture> oldTarget = camera.targetTexture;
  RenderTexture* oldActive = RenderTexture::active();
  camera.targetTexture = Ref<RenderTexture>(&target);
  camera.Render();
  // ReadPixels reads the active target, so it is set here whatever Render left active.
  RenderTexture::SetActive(&target);
  Texture2D tex(width, height, TextureFormat::RGB24);
  tex.ReadPixels(Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0);
  // `target` is a local, so the camera and the active target must let go of it before this
  // function returns.
  camera.targetTexture = oldTarget;
  RenderTexture::SetActive(oldActive);
  return Write(tex, path);
}

int Screenshot::PendingCount() { return static_cast<int>(g_pending.size()); }
int Screenshot::WrittenCount() { return g_written; }
int Screenshot::FailedCount() { return g_failed; }
// Drops the waiting requests only; the written and failed counts stay.
void Screenshot::CancelAll() { g_pending.clear(); }

bool Screenshot::WantsThisFrame() {
  const int frame = Time::frameCount();
  for (const Pending& p : g_pending)
    if (p.frame == -1 || p.frame == frame) return true;
  return false;
}

// Walks the queue once per drawn frame. At frame 10, a request for 10 is written and removed, one
// for 12 stays, and one for 8 is logged, counted as failed and removed.
void Screenshot::OnFrameRendered(const std::vector<uint8_t>& rgba, int width, int height) {
  if (g_pending.empty()) return;
  const int frame = Time::frameCount();
  std::shared_ptr<Texture2D> shot;
  for (size_t i = 0; i < g_pending.size();) {
    const Pending& p = g_pending[i];
    if (p.frame == -1 || p.frame == frame) {
      // Converted at most once when it succeeds, then shared by all requests due in this frame.
      if (!shot) shot = FromScreenRows(rgba, width, height);
      if (shot) Write(*shot, p.path);
      // Erasing moves the next request into slot i, so i must not advance here. `p` refers into
      // the vector and is not valid past this line.
      g_pending.erase(g_pending.begin() + static_cast<long>(i));
    } else if (p.frame < frame) {
      Debug::LogError("screenshot: frame " + std::to_string(p.frame) + " has passed; '" + p.path + "' not written");
      g_failed++;
      g_pending.erase(g_pending.begin() + static_cast<long>(i));
    } else {
      i++;
    }
  }
}
