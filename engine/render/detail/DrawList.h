#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/detail/GpuContext.h"

class Camera;
class Material;
class Mesh;
class Texture2D;

// What a renderer asks the pipeline to draw this frame: a sub-mesh with a matrix, or geometry
// made for this frame (particles, trails, text, lines) in world space.
struct DrawItem {
  Mesh* mesh = nullptr;
  int subMesh = 0;
  Matrix4x4 model = Matrix4x4::identity;
  Material* material = nullptr;
  bool castShadows = true;
  bool receiveShadows = true;
  // Frame geometry (used when mesh is null).
  int geometry = -1;  // index into DrawList::geometry
  bool lines = false;
  bool sdfText = false;
  Texture2D* texture = nullptr;  // overrides the material's "_MainTex"
  unsigned rawTexture = 0;       // a GPU texture of the render layer (font atlas)
  Vector3 sortPoint;             // world point for back-to-front order
  int sortingOrder = 0;
  // Screen-space passes: clipped to this rectangle of screen pixels.
  bool scissor = false;
  Rect scissorRect;
};

struct FrameGeometry {
  std::vector<GpuVertex> vertices;
  std::vector<uint32_t> indices;
};

struct DrawList {
  std::vector<DrawItem> items;
  std::vector<FrameGeometry> geometry;
  int AddGeometry(FrameGeometry g) {
    geometry.push_back(std::move(g));
    return static_cast<int>(geometry.size()) - 1;
  }
};
