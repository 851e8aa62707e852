#pragma once
// The GL side of drawing, used by RenderSystem, Camera and Texture2D. Not for game code.
class Camera;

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
// Copies the screen target to the window's framebuffer.
void Present(int drawableWidth, int drawableHeight);
}  // namespace RenderPipeline
