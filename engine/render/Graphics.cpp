/*
 * Collects mesh draws into one program-wide queue that stays filled until ClearQueue. Draws arrive
 * directly through DrawMesh or are recorded in a CommandBuffer and replayed through it, so both
 * pass the same checks.
 */
#include "engine/render/Graphics.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {
std::vector<QueuedMesh>& Queue() {
  static std::vector<QueuedMesh> q;
  return q;
}
// Nothing empties the queue while no frame is drawn; a caller queueing every frame must not grow it.
constexpr size_t kMaxQueued = 65536;
}  // namespace

// Captures mesh, pose and layer at the time of the call; moving the renderer afterwards does not
// change the recorded draw. The sub-mesh index is checked only on execution, by DrawMesh.
void CommandBuffer::DrawRenderer(const Renderer* renderer, std::shared_ptr<Material> material, int subMesh) {
  if (!renderer || !material) return;
  auto* filter = renderer->gameObject()->GetComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh()) return;
  _commands.push_back({filter->sharedMesh(), renderer->transform()->localToWorldMatrix(), std::move(material),
                       renderer->gameObject()->layer(), nullptr, subMesh});
}

namespace Graphics {
void DrawMesh(std::shared_ptr<Mesh> mesh, const Matrix4x4& matrix, std::shared_ptr<Material> material, int layer,
              const Camera* camera, int subMesh) {
  // Invalid draws, and any beyond the limit, are dropped silently.
  if (!mesh || !material || subMesh < 0 || subMesh >= mesh->subMeshCount() || Queue().size() >= kMaxQueued) return;
  Queue().push_back({std::move(mesh), matrix, std::move(material), layer, camera, subMesh});
}

void ExecuteCommandBuffer(const CommandBuffer& buffer) {
  // The buffer is left intact and can be executed again.
  for (const QueuedMesh& q : buffer.Commands()) DrawMesh(q.mesh, q.matrix, q.material, q.layer, q.camera, q.subMesh);
}

const std::vector<QueuedMesh>& Queued() { return Queue(); }
void ClearQueue() { Queue().clear(); }
}  // namespace Graphics
