#include "engine/render/PrimitiveMesh.h"

#include <map>
#include <tuple>
#include <vector>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/JsonFields.h"
#include "engine/base/FieldVisitor.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/detail/FileAssets.h"
#include "engine/scene/GameObject.h"

CO_ENUM_NAMES(PrimitiveType, {PrimitiveType::Sphere, "Sphere"}, {PrimitiveType::Capsule, "Capsule"},
              {PrimitiveType::Cylinder, "Cylinder"}, {PrimitiveType::Cube, "Cube"}, {PrimitiveType::Plane, "Plane"},
              {PrimitiveType::Quad, "Quad"});

CO_REGISTER(PrimitiveMesh, Component) {}

namespace {
// One coloured copy of each built-in mesh per colour, shared like the built-in meshes themselves.
std::shared_ptr<Mesh> ColouredMesh(PrimitiveType shape, Color color) {
  static std::map<std::tuple<int, float, float, float, float>, std::shared_ptr<Mesh>> made;
  std::shared_ptr<Mesh>& m = made[{static_cast<int>(shape), color.r, color.g, color.b, color.a}];
  if (!m) {
    m = Primitives::GetMesh(shape)->Clone();
    m->SetColors(std::vector<Color>(static_cast<size_t>(m->vertexCount()), color));
  }
  return m;
}

// A mesh file ("Meshes/Characters/Glove"): a built-in shape in one vertex colour, for looks that
// swap a part's mesh and leave its material to the faction colours.
struct MeshRecipe {
  PrimitiveType shape = PrimitiveType::Cube;
  Color color = Color::white;
  void Fields(FieldVisitor& v) {
    v.Field("shape", shape);
    v.Field("color", color);
  }
};

[[maybe_unused]] const bool kMeshProvider =
    FileAssets<Mesh>::ProvideJson([](const nlohmann::ordered_json& j, const std::string& path) {
      MeshRecipe recipe;
      JsonFields::FromJson(j, recipe, path + ".json");
      // Its own copy: the asset's path names this mesh, not every primitive of its colour.
      std::shared_ptr<Mesh> m = ColouredMesh(recipe.shape, recipe.color)->Clone();
      m->SetName(AssetPaths::BaseName(path));
      return m;
    });
}  // namespace

void PrimitiveMesh::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v.Field("shape", shape);
  v.Field("color", color);
  v.Field("lit", lit);
  v.Field("emission", emission);
  v.Field("vertexColor", vertexColor);
}

void PrimitiveMesh::Awake() {
  GameObject* go = gameObject();
  MeshFilter* filter = go->GetComponent<MeshFilter>();
  if (!filter) filter = go->AddComponent<MeshFilter>();
  filter->SetSharedMesh(vertexColor ? ColouredMesh(shape, color) : Primitives::GetMesh(shape));
  MeshRenderer* renderer = go->GetComponent<MeshRenderer>();
  if (!renderer) renderer = go->AddComponent<MeshRenderer>();
  auto material = Material::Create(lit ? ShaderKind::Lit : ShaderKind::Unlit, vertexColor ? Color::white : color);
  if (emission != Color::black) material->SetColor("_EmissionColor", emission);
  renderer->SetSharedMaterial(material);
}
