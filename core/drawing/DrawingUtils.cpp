/*
 * Draws lines in the GUI and submits meshes to Graphics at poses worked out here, leaving the
 * source objects' transforms alone. A line is a unit square stretched by a temporary GUI matrix
 * and filled with a small texture; those textures and two materials are static, made once and
 * shared by later lines. DrawGameObject gathers mesh filters, re-poses each through Repose and
 * hands it to DrawMeshFilter, which picks a material for each sub-mesh. DrawGameObjectBuffer runs
 * its own loop, because it also records into a command buffer.
 */
#include "core/drawing/DrawingUtils.h"

#include <cmath>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ImmediateGui.h"
#include "mathlib/CollectionErrors.h"
#include "mathlib/QuaternionExtensions.h"

namespace {
// A plain line is one white texel; an anti-aliased one fades out over its outer thirds.
std::shared_ptr<Texture2D> MakeLineTexture(bool soft) {
  // The texture's height runs across the line: three texels give transparent, opaque, transparent,
  // so the colour is full in the middle and fades towards both long edges.
  auto t = std::make_shared<Texture2D>(1, soft ? 3 : 1);
  t->SetName(soft ? "Anti-aliased Line" : "Line");
  if (soft) {
    t->SetPixel(0, 0, Color32(255, 255, 255, 0));
    t->SetPixel(0, 1, Color32(255, 255, 255, 255));
    t->SetPixel(0, 2, Color32(255, 255, 255, 0));
  } else {
    t->SetPixel(0, 0, Color32(255, 255, 255, 255));
  }
  t->Apply();
  return t;
}

// Hands the pointer back so that the null check can sit inside the expression that uses it.
template <class T>
T* Need(T* p) {
  if (!p) CollectionErrors::NullReference();
  return p;
}

// Reading right to left, the part is first placed by its world offset from the root, then moved by
// the requested pose. The root's rotation is taken out of the requested one because the part's
// world rotation and offset already include it. With no rotations, a root at (10,0,0), a part at
// (12,0,0), position (0,5,0) and scale 2, the offset (2,0,0) ends at (4,5,0). The lossy scale
// keeps the root's own scale, so `scale` multiplies it.
Matrix4x4 Repose(const GameObject* root, const Transform* part, Vector3 position, Quaternion rotation, Vector3 scale) {
  const Transform* rt = root->transform();
  return Matrix4x4::TRS(position, QuaternionExtensions::SubtractRotation(rotation, rt->rotation()), scale) *
         Matrix4x4::TRS(part->position() - rt->position(), part->rotation(), part->lossyScale());
}

// Appends depth first, parent before children. An inactive object ends the walk for its whole
// subtree unless includeInactive is set.
void CollectFilters(GameObject* go, bool includeInactive, std::vector<MeshFilter*>& out) {
  if (!includeInactive && !go->activeInHierarchy()) return;
  if (auto* f = go->GetComponent<MeshFilter>()) out.push_back(f);
  for (auto& child : go->transform()->Children()) CollectFilters(child.get(), includeInactive, out);
}

bool HasMainTexture(const std::shared_ptr<Material>& m) { return m && m->HasProperty("_MainTex"); }
}  // namespace

std::shared_ptr<Texture2D> DrawingUtils::_antialiasingLineTexture, DrawingUtils::_lineTexture;
std::shared_ptr<Material> DrawingUtils::_blitMaterial, DrawingUtils::_blendMaterial;
const Rect DrawingUtils::_lineRect(0, 0, 1, 1);

// _lineTexture alone stands for all four assets, so they must be created together here.
void DrawingUtils::MakeLineAssets() {
  if (_lineTexture) return;
  _antialiasingLineTexture = MakeLineTexture(true);
  _lineTexture = MakeLineTexture(false);
  _blitMaterial = Material::SharedTransparentUnlit("Line");
  _blendMaterial = Material::SharedTransparentUnlit("Line Blend");
}

void DrawingUtils::DrawLine(Vector2 start, Vector2 end) { DrawLine(start, end, GUI::contentColor(), 1, true); }
void DrawingUtils::DrawLine(Vector2 start, Vector2 end, Color colour, bool antiAlias) {
  DrawLine(start, end, colour, 1, antiAlias);
}

void DrawingUtils::DrawLine(Vector2 start, Vector2 end, Color colour, float width, bool antiAlias) {
  float dx = end.x - start.x, dy = end.y - start.y;
  float length = std::sqrt(dx * dx + dy * dy);
  // The length is a divisor below, so points that nearly coincide are dropped before any GUI state
  // changes.
  if (length < 0.001f) return;
  // Only the middle third of the soft texture is opaque, so tripling the band keeps the solid core
  // `width` wide.
  float w = antiAlias ? width * 3.0f : width;
  MakeLineAssets();
  GUI::PushMatrix();
  Matrix4x4 m;
  // The columns map the unit square: x runs along the line and y across it, w long. From (10,20)
  // to (40,60) the length is 50; an anti-aliased width of 2 gives w = 6, so column 1 is (-4.8,
  // 3.6).
  m.SetColumn(0, Vector4(dx, dy, 0, 0));
  m.SetColumn(1, Vector4(-dy * w / length, dx * w / length, 0, 0));
  m.SetColumn(2, Vector4(0, 0, 1, 0));
  // The origin moves back by half the band so that the line is centred on its end points. In the
  // same example it is (12.4, 18.2), and half of column 1 leads from there to (10, 20).
  m.SetColumn(3, Vector4(start.x + dy * w / (2 * length), start.y - dx * w / (2 * length), 0, 1));
  GUI::MultMatrix(m);
  GUI::DrawTexture(_lineRect, antiAlias ? _antialiasingLineTexture : _lineTexture, _lineRect, colour,
                   antiAlias ? _blendMaterial : _blitMaterial);
  // Undoes the push above; without it, later GUI drawing would inherit the line's matrix.
  GUI::PopMatrix();
}

void DrawingUtils::DrawMeshFilter(MeshFilter* filter, const Matrix4x4& matrix, std::shared_ptr<Material> material,
                                  Camera* camera, int layer, Renderer* renderer) {
  std::shared_ptr<Mesh> mesh = Need(filter)->sharedMesh();
  if (!mesh) return;
  // A renderer is only a source of materials here; whether it is enabled is left to the caller.
  if (!renderer) renderer = filter->gameObject()->GetComponent<Renderer>();
  std::vector<std::shared_ptr<Material>> materials;
  if (renderer) materials = renderer->sharedMaterials();
  std::shared_ptr<Material> rendererMaterial;
  for (int i = 0; i < mesh->subMeshCount(); i++) {
    // Keeps its last value once the list runs out: with two materials and three sub-meshes, the
    // third is drawn with the second material.
    if (static_cast<size_t>(i) < materials.size()) rendererMaterial = materials[static_cast<size_t>(i)];
    std::shared_ptr<Material> draw = material ? material : rendererMaterial;
    if (!draw) continue;
    if (material && HasMainTexture(material) && rendererMaterial) {
      // Borrows the renderer's picture for this draw only.
      // The draw is queued, so a copy carries the borrowed picture and `material` stays as it was.
      auto borrowed = material->Clone();
      borrowed->SetMainTexture(rendererMaterial->mainTexture());
      draw = borrowed;
    }
    Graphics::DrawMesh(mesh, matrix, draw, layer, camera, i);
  }
}

void DrawingUtils::DrawGameObject(GameObject* go, Vector3 position, Quaternion rotation, Vector3 scale, Camera* camera,
                                  std::shared_ptr<Material> material, int layer) {
  std::vector<MeshFilter*> filters;
  CollectFilters(Need(go), false, filters);
  for (MeshFilter* f : filters) {
    Renderer* r = f->gameObject()->GetComponent<Renderer>();
    // DrawMeshFilter would accept a missing renderer and draw with `material` alone, so such
    // objects have to be dropped here.
    if (!r || !r->enabled()) continue;
    DrawMeshFilter(f, Repose(go, f->transform(), position, rotation, scale), material, camera, layer, r);
  }
}

void DrawingUtils::DrawGameObject(GameObject* go, Vector3 position, Quaternion rotation, Vector3 scale, Camera* camera,
                                  int layer) {
  DrawGameObject(go, position, rotation, scale, camera, nullptr, layer);
}

void DrawingUtils::DrawGameObjectBuffer(GameObject* go, Vector3 position, Quaternion rotation, Vector3 scale,
                                        Camera* camera, std::shared_ptr<Material> materialOverride, int layer) {
  Need(camera);
  // Run once and not kept on the camera, so repeated calls never pile up buffers.
  CommandBuffer buffer;
  std::vector<MeshFilter*> filters;
  CollectFilters(Need(go), true, filters);
  for (MeshFilter* f : filters) {
    Renderer* r = f->gameObject()->GetComponent<Renderer>();
    std::shared_ptr<Mesh> mesh = f->sharedMesh();
    if (!mesh || !r || !r->enabled()) continue;
    const auto& materials = r->sharedMaterials();
    // One pose serves all sub-meshes of the filter, and only the queued mesh draws use it;
    // DrawRenderer below is given no matrix.
    Matrix4x4 m = Repose(go, f->transform(), position, rotation, scale);
    // Sub-meshes beyond the materials list have nothing to draw with.
    for (int i = 0; i < mesh->subMeshCount() && static_cast<size_t>(i) < materials.size(); i++) {
      const std::shared_ptr<Material>& own = materials[static_cast<size_t>(i)];
      if (materialOverride && HasMainTexture(materialOverride) && own)
        materialOverride->SetMainTexture(own->mainTexture());
      std::shared_ptr<Material> draw = materialOverride ? materialOverride : own;
      if (!draw) continue;
      buffer.DrawRenderer(r, draw, i);
      Graphics::DrawMesh(mesh, m, draw, layer, camera, i);
    }
  }
  // Runs after the loop, when the buffer holds the draws of every filter.
  Graphics::ExecuteCommandBuffer(buffer);
}

void DrawingUtils::DrawMesh(MeshFilter* f, Vector3 position, Quaternion rotation, Vector3 scale, Camera* camera,
                            std::shared_ptr<Material> material, int layer) {
  // The null renderer makes DrawMeshFilter look one up on the filter's own object.
  DrawMeshFilter(f, Matrix4x4::TRS(position, rotation, scale), std::move(material), camera, layer, nullptr);
}

void DrawingUtils::DrawMeshTransformed(MeshFilter* f, Vector3 position, Quaternion rotation, Vector3 scale,
                                       Camera* camera, std::shared_ptr<Material> material, int layer) {
  Transform* t = Need(f)->transform();
  // The filter's world pose applies first and the given pose on top of it. Unrotated, a filter at
  // (1,0,0) with position (0,5,0) and scale 2 has its origin at (2,5,0).
  Matrix4x4 m =
      Matrix4x4::TRS(position, rotation, scale) * Matrix4x4::TRS(t->position(), t->rotation(), t->lossyScale());
  DrawMeshFilter(f, m, std::move(material), camera, layer, nullptr);
}

void DrawingUtils::DrawMesh(std::shared_ptr<Mesh> mesh, Vector3 position, Quaternion rotation, Vector3 scale,
                            Camera* camera, std::shared_ptr<Material> material, int layer) {
  // With no renderer to fall back on, `material` goes to each sub-mesh exactly as given.
  Need(mesh.get());
  for (int i = 0; i < mesh->subMeshCount(); i++)
    Graphics::DrawMesh(mesh, Matrix4x4::TRS(position, rotation, scale), material, layer, camera, i);
}
