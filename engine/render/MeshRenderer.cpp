/*
 * Turns the mesh of the MeshFilter on the same object into one draw item per sub-mesh that has a
 * material, and derives world bounds from the mesh's local box.
 */
#include "engine/render/MeshRenderer.h"

#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/detail/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

CO_REGISTER(MeshRenderer, Renderer) {}

// Absolute matrix entries keep negative rotation terms from shrinking the box, which stays
// axis-aligned and encloses the transformed one. Extents (2, 1, 1) turned 90 degrees about z
// become (1, 2, 1).
Bounds TransformBounds(const Bounds& local, const Matrix4x4& m) {
  Vector3 c = m.MultiplyPoint3x4(local.center);
  Vector3 e = local.extents;
  Vector3 ext(std::fabs(m.m00) * e.x + std::fabs(m.m01) * e.y + std::fabs(m.m02) * e.z,
              std::fabs(m.m10) * e.x + std::fabs(m.m11) * e.y + std::fabs(m.m12) * e.z,
              std::fabs(m.m20) * e.x + std::fabs(m.m21) * e.y + std::fabs(m.m22) * e.z);
  Bounds b;
  b.center = c;
  b.extents = ext;
  return b;
}

Bounds MeshRenderer::bounds() const {
  auto* f = GetComponent<MeshFilter>();
  if (!f || !f->sharedMesh()) return Bounds(transform()->position(), Vector3::zero);
  return TransformBounds(f->sharedMesh()->bounds(), transform()->localToWorldMatrix());
}

void MeshRenderer::CollectDraws(DrawList& out, const Camera&) {
  auto* f = GetComponent<MeshFilter>();
  if (!f) return;
  Mesh* mesh = f->sharedMesh().get();
  if (!mesh || mesh->vertexCount() == 0) return;
  Matrix4x4 model = transform()->localToWorldMatrix();
  for (int i = 0; i < mesh->subMeshCount(); i++) {
    Material* mat = MaterialAt(i);
    if (!mat) continue;
    DrawItem d;
    d.mesh = mesh;
    d.subMesh = i;
    d.model = model;
    d.material = mat;
    d.castShadows = shadowCastingMode() != ShadowCastingMode::Off;
    d.receiveShadows = receiveShadows();
    // Sorting uses the centre of the whole mesh, so its sub-meshes share one sort point even when
    // they lie far apart.
    d.sortPoint = model.MultiplyPoint3x4(mesh->bounds().center);
    d.sortingOrder = sortingOrder();
    out.items.push_back(d);
  }
}
