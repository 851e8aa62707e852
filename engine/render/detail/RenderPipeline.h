#pragma once
// The GL side of drawing, used by RenderSystem, Camera and Texture2D. Not for game code.
#include <functional>

class Camera;
struct DrawList;
struct Matrix4x4;
struct DrawList;
struct Matrix4x4;

namespace RenderPipeline {
// Compiles the shaders and makes the screen target; false (logged) on failure.
bool Start(int width, int height, bool gles);
void Stop();
bool IsStarted();
void ResizeScreen(int width, int height);
// The offscreen target every screen camera draws into; it is copied to the window afterwards.
unsigned ScreenFramebuffer();
// The frame's passes into the screen target: every enabled camera by depth (each: shadow, opaque,
// transparent), then `interfacePass` (may be empty), then the screen overlay. This frame's debug
// lines and overlay items are dropped afterwards.
void RenderAll(const std::function<void()>& interfacePass);
void RenderCamera(Camera& camera);
// The interface's canvases draw here, after every camera and before the screen overlay.
void SetCanvasPass(std::function<void()> pass);
// Draws frame geometry into the screen target in list order, unlit and blended, without depth;
// items with a scissor are clipped to it.
void DrawScreenItems(const DrawList& list, const Matrix4x4& view, const Matrix4x4& proj);
// Draws frame geometry into the screen target in list order, unlit and blended, without depth;
// items with a scissor are clipped to it (the interface and the overlay).
void DrawScreenItems(const DrawList& list, const Matrix4x4& view, const Matrix4x4& proj);
// Copies the screen target to the window's framebuffer.
void Present(int drawableWidth, int drawableHeight);
}  // namespace RenderPipeline
