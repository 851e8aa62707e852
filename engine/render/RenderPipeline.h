#pragma once
// The GL side of drawing, used by RenderSystem, Camera and Texture2D. Not for game code.
#include <functional>

class Camera;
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
// Every enabled camera by depth, then this frame's debug lines are dropped.
void RenderAll();
void RenderCamera(Camera& camera);
// The interface's canvases draw here, after every camera and before the screen overlay.
void SetCanvasPass(std::function<void()> pass);
// Draws frame geometry into the screen target in list order, unlit and blended, without depth;
// items with a scissor are clipped to it.
void DrawScreenItems(const DrawList& list, const Matrix4x4& view, const Matrix4x4& proj);
// Copies the screen target to the window's framebuffer.
void Present(int drawableWidth, int drawableHeight);
}  // namespace RenderPipeline
