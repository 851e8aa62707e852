#pragma once
// The screen pass after a camera's scene passes: ambient occlusion, colour grading, vignette and
// camera motion blur, read from a copy of the camera's colour and depth. Not for game code.

class Camera;
struct Rect;

namespace PostPass {
// Compiles the pass; false (logged) on failure.
bool Start();
void Stop();
// Draws the camera's post effects over its rectangle of the screen target `screenFbo` (w x h), when
// it has any; otherwise does nothing. Remembers the camera's view for next frame's motion blur.
void Apply(const Camera& camera, unsigned screenFbo, int screenW, int screenH, const Rect& pixelRect);
}  // namespace PostPass
