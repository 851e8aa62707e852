/*
 * Builds vertex, normal, UV and triangle lists for the basic shapes and hands out ready-made
 * meshes, a default material and whole objects. The builders return a new mesh on each call, while
 * GetMesh and DefaultMaterial build once and then share the result with every caller. Create joins
 * the two: it makes an object, then gives its filter the shared mesh and its renderer the shared
 * material.
 */
#include "engine/render/Primitives.h"

#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace {
const char* Name(PrimitiveType t) {
  switch (t) {
    case PrimitiveType::Sphere: return "Sphere";
    case PrimitiveType::Capsule: return "Capsule";
    case PrimitiveType::Cylinder: return "Cylinder";
    case PrimitiveType::Cube: return "Cube";
    case PrimitiveType::Plane: return "Plane";
    case PrimitiveType::Quad: return "Quad";
  }
  return "Primitive";
}

// Every face is wound the same way round its normal (the renderer draws both sides, so nothing
// depends on it yet).
void AddQuad(std::vector<int>& tri, int a, int b, int c, int d) { tri.insert(tri.end(), {a, b, c, a, c, d}); }

// A flat square in the xz plane, centred on the origin, with cells + 1 vertices along each side:
// 10 cells give 11 x 11 = 121. cells is a divisor, so it must be at least 1.
std::shared_ptr<Mesh> BuildGrid(float size, int cells) {
  std::vector<Vector3> v;
  std::vector<Vector3> n;
  std::vector<Vector2> uv;
  std::vector<int> tri;
  for (int z = 0; z <= cells; z++)
    for (int x = 0; x <= cells; x++) {
      float fx = static_cast<float>(x) / cells, fz = static_cast<float>(z) / cells;
      v.push_back({(fx - 0.5f) * size, 0, (fz - 0.5f) * size});
      n.push_back(Vector3::up);
      uv.push_back({fx, fz});
    }
  for (int z = 0; z < cells; z++)
    for (int x = 0; x < cells; x++) {
      // The cell's lowest corner; adding cells + 1 moves one row along z. With 10 cells, the cell
      // at x = 0, z = 1 uses vertices 11, 22, 23 and 12.
      int i = z * (cells + 1) + x;
      AddQuad(tri, i, i + cells + 1, i + cells + 2, i + 1);
    }
  auto m = std::make_shared<Mesh>();
  m->SetVertices(v);
  m->SetNormals(n);
  m->SetUVs(uv);
  m->SetTriangles(tri);
  return m;
}

std::shared_ptr<Mesh> BuildQuad() {
  auto m = std::make_shared<Mesh>();
  m->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
  m->SetNormals({Vector3::back, Vector3::back, Vector3::back, Vector3::back});
  m->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  m->SetTriangles({0, 3, 2, 0, 2, 1});
  return m;
}
}  // namespace

namespace Primitives {

// Uses four vertices per face, 24 in all, because a corner shared by three faces needs three
// different normals.
std::shared_ptr<Mesh> BuildBox(float sx, float sy, float sz) {
  std::vector<Vector3> v, n;
  std::vector<Vector2> uv;
  std::vector<int> tri;
  const Vector3 h(sx * 0.5f, sy * 0.5f, sz * 0.5f);
  // Each face: its normal and two axes across it.
  struct Face {
    Vector3 normal, u, w;
  };
  const Face faces[6] = {
      {Vector3::right, Vector3::forward, Vector3::up}, {Vector3::left, Vector3::back, Vector3::up},
      {Vector3::up, Vector3::right, Vector3::forward}, {Vector3::down, Vector3::right, Vector3::back},
      {Vector3::forward, Vector3::left, Vector3::up},  {Vector3::back, Vector3::right, Vector3::up}};
  for (const Face& f : faces) {
    int base = static_cast<int>(v.size());
    const float s[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (auto& c : s) {
      // A corner of the cube from -1 to 1, which the half sizes then scale. For a 1 x 1 x 1 box
      // the right face's first corner is (1, -1, -1), stored as (0.5, -0.5, -0.5).
      Vector3 p = f.normal + f.u * c[0] + f.w * c[1];
      v.push_back(Vector3::Scale(p, h));
      n.push_back(f.normal);
      uv.push_back({(c[0] + 1) * 0.5f, (c[1] + 1) * 0.5f});
    }
    // The same winding about the normal, whichever way round the face's axes go.
    if (Vector3::Dot(Vector3::Cross(f.u, f.w), f.normal) > 0) AddQuad(tri, base, base + 3, base + 2, base + 1);
    else AddQuad(tri, base, base + 1, base + 2, base + 3);
  }
  auto m = std::make_shared<Mesh>();
  m->SetVertices(v);
  m->SetNormals(n);
  m->SetUVs(uv);
  m->SetTriangles(tri);
  return m;
}

std::shared_ptr<Mesh> BuildCapsule(int slices, int stacks, float radius, float height) {
  // A sphere split at the equator, its halves pushed apart by the straight part.
  slices = std::max(slices, 3);
  // Clearing the low bit makes stacks even, so a row falls exactly on the equator where the caps
  // part: 5 becomes 4.
  stacks = std::max(stacks, 2) & ~1;
  // Half the length of the straight part. Radius 0.5 and height 2 give 0.5; a height below the
  // diameter gives 0, leaving a plain sphere.
  float half = std::max(height * 0.5f - radius, 0.0f);
  std::vector<Vector3> v, n;
  std::vector<Vector2> uv;
  std::vector<int> tri;
  for (int i = 0; i <= stacks + 1; i++) {
    // Rows 0..stacks/2 are the top cap, the rest the bottom cap (the equator row appears twice).
    int k = i <= stacks / 2 ? i : i - 1;
    // Angle down from the top pole. With 16 stacks, rows 8 and 9 both have k = 8, the equator; one
    // is raised by half and the other lowered, and the band between them is the straight side.
    float phi = Mathf::PI * static_cast<float>(k) / stacks;
    float y = std::cos(phi), r = std::sin(phi);
    float offset = i <= stacks / 2 ? half : -half;
    for (int j = 0; j <= slices; j++) {
      float theta = 2.0f * Mathf::PI * static_cast<float>(j) / slices;
      Vector3 dir(r * std::cos(theta), y, r * std::sin(theta));
      v.push_back(dir * radius + Vector3(0, offset, 0));
      n.push_back(dir);
      uv.push_back({static_cast<float>(j) / slices, static_cast<float>(i) / (stacks + 1)});
    }
  }
  for (int i = 0; i <= stacks; i++)
    for (int j = 0; j < slices; j++) {
      int a = i * (slices + 1) + j, b = a + slices + 1;
      AddQuad(tri, a, a + 1, b + 1, b);
    }
  auto m = std::make_shared<Mesh>();
  m->SetVertices(v);
  m->SetNormals(n);
  m->SetUVs(uv);
  m->SetTriangles(tri);
  return m;
}

std::shared_ptr<Mesh> BuildSphere(int slices, int stacks, float radius) {
  // A height of twice the radius leaves no straight part, so the two equator rows coincide.
  return BuildCapsule(slices, stacks, radius, 2.0f * radius);
}

std::shared_ptr<Mesh> BuildCylinder(int slices, float radius, float height) {
  slices = std::max(slices, 3);
  float hy = height * 0.5f;
  std::vector<Vector3> v, n;
  std::vector<Vector2> uv;
  std::vector<int> tri;
  // Side vertices come in pairs, top at even indices and bottom at odd ones, so the quads below
  // step by two. The last pair repeats the first position to let u reach 1 at the seam.
  for (int j = 0; j <= slices; j++) {
    float t = 2.0f * Mathf::PI * static_cast<float>(j) / slices;
    Vector3 d(std::cos(t), 0, std::sin(t));
    v.push_back(d * radius + Vector3(0, hy, 0));
    v.push_back(d * radius - Vector3(0, hy, 0));
    n.push_back(d);
    n.push_back(d);
    float u = static_cast<float>(j) / slices;
    uv.push_back({u, 1});
    uv.push_back({u, 0});
  }
  for (int j = 0; j < slices; j++) {
    int a = j * 2;
    AddQuad(tri, a, a + 2, a + 3, a + 1);
  }
  for (int cap = 0; cap < 2; cap++) {
    float y = cap == 0 ? hy : -hy;
    Vector3 nn = cap == 0 ? Vector3::up : Vector3::down;
    // The caps get their own rim vertices, since the side's normals point outward and these point
    // along y.
    int centre = static_cast<int>(v.size());
    v.push_back({0, y, 0});
    n.push_back(nn);
    uv.push_back({0.5f, 0.5f});
    for (int j = 0; j <= slices; j++) {
      float t = 2.0f * Mathf::PI * static_cast<float>(j) / slices;
      v.push_back({std::cos(t) * radius, y, std::sin(t) * radius});
      n.push_back(nn);
      uv.push_back({0.5f + 0.5f * std::cos(t), 0.5f + 0.5f * std::sin(t)});
    }
    for (int j = 0; j < slices; j++) {
      // Both rims run in the same direction, so the bottom cap swaps two indices to face down.
      int a = centre + 1 + j;
      if (cap == 0) tri.insert(tri.end(), {centre, a + 1, a});
      else tri.insert(tri.end(), {centre, a, a + 1});
    }
  }
  auto m = std::make_shared<Mesh>();
  m->SetVertices(v);
  m->SetNormals(n);
  m->SetUVs(uv);
  m->SetTriangles(tri);
  return m;
}

// The returned mesh is shared by everything that shows this shape; Clone it before changing it, as
// a change would reach them all.
std::shared_ptr<Mesh> GetMesh(PrimitiveType type) {
  // One slot per enumerator, indexed by its value, so a new shape needs a larger array as well as
  // a case here.
  static std::shared_ptr<Mesh> meshes[6];
  auto& m = meshes[static_cast<int>(type)];
  if (!m) {
    switch (type) {
      case PrimitiveType::Sphere: m = BuildSphere(24, 16, 0.5f); break;
      case PrimitiveType::Capsule: m = BuildCapsule(24, 16, 0.5f, 2.0f); break;
      case PrimitiveType::Cylinder: m = BuildCylinder(24, 0.5f, 2.0f); break;
      case PrimitiveType::Cube: m = BuildBox(1, 1, 1); break;
      case PrimitiveType::Plane: m = BuildGrid(10.0f, 10); break;
      case PrimitiveType::Quad: m = BuildQuad(); break;
    }
    m->SetName(Name(type));
  }
  return m;
}

// Renderer::material() clones it before handing it out for changes, so tinting one object that way
// leaves the rest white.
std::shared_ptr<Material> DefaultMaterial() {
  static std::shared_ptr<Material> m = [] {
    auto mat = Material::Create(ShaderKind::Lit, Color::white);
    mat->SetName("Default-Material");
    return mat;
  }();
  return m;
}

GameObject* Create(PrimitiveType type, Scene* scene) {
  GameObject* go = GameObject::Create(Name(type), scene);
  go->AddComponent<MeshFilter>()->SetSharedMesh(GetMesh(type));
  go->AddComponent<MeshRenderer>()->SetSharedMaterial(DefaultMaterial());
  return go;
}

}  // namespace Primitives
