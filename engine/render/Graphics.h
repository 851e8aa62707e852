#pragma once
#include <memory>
#include <vector>

#include "engine/math/Matrix4x4.h"

class Camera;
class Material;
class Mesh;
class Renderer;

// Meshes drawn for the current frame without a scene object: each queued draw is drawn by every
// camera that sees its layer (or only by the given camera), then dropped after the frame.
struct QueuedMesh {
  std::shared_ptr<Mesh> mesh;
  Matrix4x4 matrix;
  std::shared_ptr<Material> material;
  int layer = 0;
  const Camera* camera = nullptr;  // null: every camera
  int subMesh = 0;
};

// Recorded draws, executed into the frame's queue at once.
class CommandBuffer {
 public:
  // The renderer's sub-mesh at the renderer's own pose, with `material`.
  void DrawRenderer(const Renderer* renderer, std::shared_ptr<Material> material, int subMesh = 0);
  const std::vector<QueuedMesh>& Commands() const { return _commands; }
  void Clear() { _commands.clear(); }

 private:
  std::vector<QueuedMesh> _commands;
};

namespace Graphics {
void DrawMesh(std::shared_ptr<Mesh> mesh, const Matrix4x4& matrix, std::shared_ptr<Material> material, int layer,
              const Camera* camera = nullptr, int subMesh = 0);
void ExecuteCommandBuffer(const CommandBuffer& buffer);
const std::vector<QueuedMesh>& Queued();
// Render layer: drops the frame's queue.
void ClearQueue();
}  // namespace Graphics
