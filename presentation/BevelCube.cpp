/*
 * Builds a cube mesh, plain or with rounded edges, and hands it to the object's MeshFilter. The
 * rounded form lays a grid over the six faces of a unit cube grown by the radius, pulls each point
 * onto a sphere around its nearest inner corner, and welds points shared between faces through an
 * index table. A last pass divides out the object's local scale, so a finished mesh fits only the
 * scale it was built for.
 */
#include "presentation/BevelCube.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FieldVisitor.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

CO_REGISTER(BevelCube, Behaviour) {}

void BevelCube::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_bevel", _bevel);
  v.Field("_subdivisions", _subdivisions);
}

namespace {

// Zero counts as positive, so a coordinate is on one side or the other and the result is never 0.
float SignOf(float x) { return x >= 0.0f ? 1.0f : -1.0f; }

float& Axis(Vector3& v, int a) { return a == 0 ? v.x : a == 1 ? v.y : v.z; }
float AxisOf(const Vector3& v, int a) { return a == 0 ? v.x : a == 1 ? v.y : v.z; }

// One rounded-box build: a grid of m_N_edge points per axis over the box's surface, where points
// shared by two or three faces share one vertex.
struct BevelBuilder {
  std::vector<Vector3> vertices, normals;
  std::vector<int> triangles;
  // Vertex index for each grid cell, or -1 while the cell has none.
  std::vector<int> m_index_to_verts;
  float m_radius = 0.0f;
  int m_N_edge = 0;

  // With 4 points per edge, (1, 2, 3) maps to 1 + 4 * (2 + 3 * 4) = 57.
  int GridEntry(int i, int j, int k) const { return i + m_N_edge * (j + k * m_N_edge); }

  // Returns the existing index when another face has already reached this grid cell; otherwise it
  // creates the vertex. Sharing closes the seams and gives both faces the same normal there.
  int AddVertex(const int grid[3], Vector3 point, Vector3 half) {
    int& slot = m_index_to_verts[GridEntry(grid[0], grid[1], grid[2])];
    if (slot >= 0) return slot;
    slot = static_cast<int>(vertices.size());
    // The nearest inner corner: the point rounds off around it.
    const Vector3 corner(SignOf(point.x) * half.x, SignOf(point.y) * half.y, SignOf(point.z) * half.z);
    // On the flat part of a face the in-plane offsets are zero, so this is the plain face normal;
    // in the bands it tilts towards the edge. The radius must not be zero, or there is no
    // direction to normalise.
    const Vector3 n = (point - corner).normalized();
    vertices.push_back(corner + n * m_radius);
    normals.push_back(n);
    return slot;
  }

  // Swapping the last two indices reverses the winding, which the faces on the negative side need
  // to point outwards.
  void AddFace(int i, int j, int k, bool inversed) {
    triangles.push_back(i);
    triangles.push_back(inversed ? k : j);
    triangles.push_back(inversed ? j : k);
  }

  void Create(int n, Vector3 half, float radius) {
    // Each axis has n + 1 points in the low band and n + 1 in the high one: n = 2 gives 6.
    m_N_edge = 2 * (n + 1);
    // The table covers the whole volume though only surface cells are used, so it grows with the
    // cube of the edge: n = 20 takes 42 * 42 * 42 = 74088 entries.
    m_index_to_verts.assign(static_cast<size_t>(m_N_edge) * m_N_edge * m_N_edge, -1);
    m_radius = radius;
    // Spacing within a band. n must be at least 1, which GenerateBeveledCubeMesh ensures.
    const float d = radius / static_cast<float>(n);
    // In-face axes chosen so that u x v points out of the face on its + side.
    const int faceAxes[3][3] = {{2, 0, 1}, {1, 2, 0}, {0, 1, 2}};
    std::vector<int> faceVerts(static_cast<size_t>(m_N_edge) * m_N_edge);
    for (const auto& axes : faceAxes) {
      const int a = axes[0], ua = axes[1], va = axes[2];
      for (const float sigma : {-1.0f, 1.0f}) {
        for (int u = 0; u < m_N_edge; ++u) {
          for (int v = 0; v < m_N_edge; ++v) {
            Vector3 p;
            Axis(p, a) = sigma * (AxisOf(half, a) + radius);
            Axis(p, ua) = GridPosition(u, n, AxisOf(half, ua), radius, d);
            Axis(p, va) = GridPosition(v, n, AxisOf(half, va), radius, d);
            int grid[3];
            // A face lies at the first or last index of its own axis, so a border point gets the
            // same grid triple from each face that meets there.
            grid[a] = sigma < 0.0f ? 0 : 2 * n + 1;
            grid[ua] = u;
            grid[va] = v;
            faceVerts[u + v * m_N_edge] = AddVertex(grid, p, half);
          }
        }
        const bool inversed = sigma < 0.0f;
        for (int u = 0; u + 1 < m_N_edge; ++u) {
          for (int v = 0; v + 1 < m_N_edge; ++v) {
            const int p00 = faceVerts[u + v * m_N_edge], p10 = faceVerts[u + 1 + v * m_N_edge];
            const int p01 = faceVerts[u + (v + 1) * m_N_edge], p11 = faceVerts[u + 1 + (v + 1) * m_N_edge];
            AddFace(p00, p10, p11, inversed);
            AddFace(p00, p11, p01, inversed);
          }
        }
      }
    }
  }

  // Positions 0..n run over the rounded band below -b, n+1..2n+1 over the band above +b.
  static float GridPosition(int index, int n, float b, float radius, float d) {
    // With n = 2, b = 0.5 and radius 0.1, indices 0 to 5 give -0.6, -0.55, -0.5, 0.5, 0.55 and
    // 0.6; the wide gap in the middle is the flat part.
    return index <= n ? -b - radius + d * static_cast<float>(index) : b + d * static_cast<float>(index - n - 1);
  }

  // Moves the flat parts out so that the box spans +-0.5 locally at `scale` while the rounding
  // stays `bevel` / 2 in world units.
  void PostProcessVertices(Vector3 scale, float bevel) {
    const float inner = 0.5f + bevel * 0.5f;
    for (Vector3& v : vertices) {
      // With scale 2 and bevel 0.2, an outer x of 0.6 becomes (0.6 + 0.4) / 2 = 0.5 and an inner
      // 0.5 becomes 0.45, which is 0.1 from the face once scaled. No scale component may be zero.
      v = Vector3((v.x + SignOf(v.x) * (scale.x * 0.5f - inner)) / scale.x,
                  (v.y + SignOf(v.y) * (scale.y * 0.5f - inner)) / scale.y,
                  (v.z + SignOf(v.z) * (scale.z * 0.5f - inner)) / scale.z);
    }
  }
};

}  // namespace

std::shared_ptr<Mesh> BevelCube::GenerateCubeMesh() {
  const float h = 0.5f;
  // Each row is a normal followed by four corners. Corners are repeated for each face, 24 vertices
  // in all, because hard edges need a separate normal per face.
  const Vector3 faces[6][5] = {
      {{0, -1, 0}, {-h, -h, h}, {h, -h, h}, {h, -h, -h}, {-h, -h, -h}},
      {{-1, 0, 0}, {-h, h, -h}, {-h, h, h}, {-h, -h, h}, {-h, -h, -h}},
      {{0, 0, 1}, {-h, h, h}, {h, h, h}, {h, -h, h}, {-h, -h, h}},
      {{0, 0, -1}, {h, h, -h}, {-h, h, -h}, {-h, -h, -h}, {h, -h, -h}},
      {{1, 0, 0}, {h, h, h}, {h, h, -h}, {h, -h, -h}, {h, -h, h}},
      {{0, 1, 0}, {-h, h, -h}, {h, h, -h}, {h, h, h}, {-h, h, h}},
  };
  std::vector<Vector3> vertices, normals;
  std::vector<int> triangles;
  for (const auto& face : faces) {
    const int f = static_cast<int>(vertices.size());
    for (int c = 1; c <= 4; ++c) {
      vertices.push_back(face[c]);
      normals.push_back(face[0]);
    }
    // Two triangles that share the diagonal between the second and fourth corners.
    for (const int i : {f + 3, f + 1, f, f + 3, f + 2, f + 1}) triangles.push_back(i);
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices(std::move(vertices));
  mesh->SetNormals(std::move(normals));
  mesh->SetTriangles(std::move(triangles));
  mesh->RecalculateBounds();
  return mesh;
}

std::shared_ptr<Mesh> BevelCube::GenerateBeveledCubeMesh(float bevel, int subdivisions, Vector3 scale) {
  BevelBuilder builder;
  // The bevel is the full width, so the radius is half of it.
  builder.Create(std::max(subdivisions, 1), Vector3(0.5f, 0.5f, 0.5f), bevel * 0.5f);
  builder.PostProcessVertices(scale, bevel);
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices(std::move(builder.vertices));
  mesh->SetTriangles(std::move(builder.triangles));
  mesh->SetNormals(std::move(builder.normals));
  mesh->RecalculateBounds();
  return mesh;
}

void BevelCube::ValidateValues(float& bevel, int& subdivisions) {
  subdivisions = std::clamp(subdivisions, 1, 20);
  // A negative bevel becomes 0, which Build takes as a plain cube.
  bevel = std::max(bevel, 0.0f);
}

void BevelCube::OnValidate() {
  ValidateValues(_bevel, _subdivisions);
  Build();
}

void BevelCube::Build() {
  auto* filter = GetComponent<MeshFilter>();
  if (!filter) return;
  // Clamps a local copy, so the stored field keeps its value.
  const int subdivisions = std::clamp(_subdivisions, 1, 20);
  // A zero bevel must take the plain cube, as the rounding would have a zero radius and no usable
  // normals.
  filter->SetSharedMesh(_bevel != 0.0f ? GenerateBeveledCubeMesh(_bevel, subdivisions, transform()->localScale())
                                       : GenerateCubeMesh());
}
