#include "engine/render/PrimitiveMesh.h"

#include "engine/base/FieldVisitor.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

CO_ENUM_NAMES(PrimitiveType, {PrimitiveType::Sphere, "Sphere"}, {PrimitiveType::Capsule, "Capsule"},
              {PrimitiveType::Cylinder, "Cylinder"}, {PrimitiveType::Cube, "Cube"}, {PrimitiveType::Plane, "Plane"},
              {PrimitiveType::Quad, "Quad"});

CO_REGISTER(PrimitiveMesh, Component) {}

void PrimitiveMesh::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v.Field("shape", shape);
  v.Field("color", color);
  v.Field("lit", lit);
  v.Field("emission", emission);
}

void PrimitiveMesh::Awake() {
  GameObject* go = gameObject();
  MeshFilter* filter = go->GetComponent<MeshFilter>();
  if (!filter) filter = go->AddComponent<MeshFilter>();
  filter->SetSharedMesh(Primitives::GetMesh(shape));
  MeshRenderer* renderer = go->GetComponent<MeshRenderer>();
  if (!renderer) renderer = go->AddComponent<MeshRenderer>();
  auto material = Material::Create(lit ? ShaderKind::Lit : ShaderKind::Unlit, color);
  if (emission != Color::black) material->SetColor("_EmissionColor", emission);
  renderer->SetSharedMaterial(material);
}
