#pragma once
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class Camera;
class GameObject;
class Material;
class Mesh;
class MeshFilter;
class Renderer;
class Texture2D;

// Drawing without scene objects for the current frame: 2D lines in the immediate-mode GUI, and
// meshes or whole objects re-posed through the frame's mesh queue.
struct DrawingUtils {
  // GUI pixels. Anti-aliased lines cover a band three times `width` with soft edges.
  static void DrawLine(Vector2 start, Vector2 end);
  static void DrawLine(Vector2 start, Vector2 end, Color colour, bool antiAlias = true);
  static void DrawLine(Vector2 start, Vector2 end, Color colour, float width, bool antiAlias);

  // Every enabled renderer of the object and its children (inactive ones too), through a
  // command buffer run at once and the mesh queue. Needs a camera.
  static void DrawGameObjectBuffer(GameObject* gameObject, Vector3 position, Quaternion rotation, Vector3 scale,
                                   Camera* camera, std::shared_ptr<Material> materialOverride, int layer = 0);
  // The meshes of the object and its active children with enabled renderers.
  static void DrawGameObject(GameObject* gameObject, Vector3 position, Quaternion rotation, Vector3 scale,
                             Camera* camera, std::shared_ptr<Material> material, int layer = 0);
  static void DrawGameObject(GameObject* gameObject, Vector3 position, Quaternion rotation, Vector3 scale,
                             Camera* camera, int layer = 0);
  static void DrawMesh(MeshFilter* meshFilter, Vector3 position, Quaternion rotation, Vector3 scale, Camera* camera,
                       std::shared_ptr<Material> material, int layer = 0);
  static void DrawMeshTransformed(MeshFilter* meshFilter, Vector3 position, Quaternion rotation, Vector3 scale,
                                  Camera* camera, std::shared_ptr<Material> material, int layer = 0);
  static void DrawMesh(std::shared_ptr<Mesh> mesh, Vector3 position, Quaternion rotation, Vector3 scale, Camera* camera,
                       std::shared_ptr<Material> material, int layer = 0);

 private:
  static void DrawMeshFilter(MeshFilter* meshFilter, const Matrix4x4& matrix, std::shared_ptr<Material> material,
                             Camera* camera, int layer, Renderer* renderer);
  // Made on first use (not at static start-up, before the engine's types exist).
  static void MakeLineAssets();
  static std::shared_ptr<Texture2D> _antialiasingLineTexture, _lineTexture;
  static std::shared_ptr<Material> _blitMaterial, _blendMaterial;
  static const Rect _lineRect;
};
