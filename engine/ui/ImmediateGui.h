#pragma once
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"

class Material;
class Texture2D;

// Immediate-mode drawing over the frame in GUI pixels (origin top left, y down), through a matrix
// stack: what is drawn before the Render phase shows on top of the canvases for that frame only.
namespace GUI {
Color contentColor();
void SetContentColor(Color c);
const Matrix4x4& matrix();
void PushMatrix();
void PopMatrix();
// Current matrix = current × m.
void MultMatrix(const Matrix4x4& m);
// `texture` (white when none) over `screenRect`, its `sourceRect` part (0..1 uvs), tinted.
void DrawTexture(const Rect& screenRect, std::shared_ptr<Texture2D> texture, const Rect& sourceRect, Color color,
                 std::shared_ptr<Material> material);

struct Quad {
  Vector3 corners[4];  // GUI pixels: top left, top right, bottom right, bottom left of the rectangle
  Rect uv;
  Color color;
  std::shared_ptr<Texture2D> texture;
  std::shared_ptr<Material> material;
};
const std::vector<Quad>& Pending();
// The canvas pass: draws and drops the frame's quads.
void DrawPending();
void Clear();
}  // namespace GUI
