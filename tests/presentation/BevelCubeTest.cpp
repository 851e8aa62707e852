// The rounded box: its grid, its outward faces, the world radius kept at any scale, and the plain box
// when there is no bevel.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "presentation/BevelCube.h"
#include "support/EngineTest.h"

namespace {

float SignOf(float x) { return x >= 0.0f ? 1.0f : -1.0f; }

// Every triangle's own normal points the way its corners' normals do: no face turned inwards.
void ExpectOutwardTriangles(const Mesh& mesh) {
  const auto& v = mesh.vertices();
  const auto& n = mesh.normals();
  const std::vector<int> t = mesh.triangles();
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    const Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
    if (face.magnitude() < 1e-9f) continue;  // a sliver where a rounded band meets itself
    const Vector3 corners = n[t[i]] + n[t[i + 1]] + n[t[i + 2]];
    ASSERT_GT(Vector3::Dot(face, corners), 0.0f) << "triangle " << i / 3;
  }
}

TEST(BevelCubeTest, PlainBoxHasFourVerticesAFaceAndFacesOutwards) {
  const auto mesh = BevelCube::GenerateCubeMesh();
  EXPECT_EQ(mesh->vertexCount(), 24);
  EXPECT_EQ(mesh->triangles().size(), 36u);
  ExpectOutwardTriangles(*mesh);
  EXPECT_FLOAT_EQ(mesh->bounds().size().x, 1.0f);
}

TEST(BevelCubeTest, GridHasTwoPointsPerSubdivisionAndShareCornersBetweenFaces) {
  struct Case {
    int subdivisions, pointsPerAxis;
  };
  for (const Case c : {Case{1, 4}, Case{3, 8}}) {
    SCOPED_TRACE(c.subdivisions);
    const auto mesh = BevelCube::GenerateBeveledCubeMesh(0.25f, c.subdivisions, Vector3(1, 1, 1));
    const int m = c.pointsPerAxis;
    // The grid's surface points, each once although up to three faces meet there.
    EXPECT_EQ(mesh->vertexCount(), m * m * m - (m - 2) * (m - 2) * (m - 2));
    EXPECT_EQ(mesh->triangles().size(), static_cast<size_t>(6 * (m - 1) * (m - 1) * 2 * 3));
    ExpectOutwardTriangles(*mesh);
    for (const Vector3& n : mesh->normals()) EXPECT_NEAR(n.magnitude(), 1.0f, 1e-5f);
  }
}

TEST(BevelCubeTest, StretchedBoxKeepsTheWorldRadiusOnEveryEdge) {
  const Vector3 scale(4, 1, 1);
  const float bevel = 0.25f, radius = bevel * 0.5f;
  const auto mesh = BevelCube::GenerateBeveledCubeMesh(bevel, 3, scale);
  for (const Vector3& local : mesh->vertices()) {
    const Vector3 world(local.x * scale.x, local.y * scale.y, local.z * scale.z);
    // Each vertex lies on the sphere of the edge radius around its inner corner.
    const Vector3 corner(SignOf(world.x) * (scale.x * 0.5f - radius), SignOf(world.y) * (scale.y * 0.5f - radius),
                         SignOf(world.z) * (scale.z * 0.5f - radius));
    ASSERT_NEAR((world - corner).magnitude(), radius, 1e-5f);
  }
  EXPECT_NEAR(mesh->bounds().size().x, 1.0f, 1e-5f);
  EXPECT_NEAR(mesh->bounds().size().y, 1.0f, 1e-5f);
}

TEST(BevelCubeTest, TypedValuesAreClamped) {
  struct Case {
    float bevel;
    int subdivisions;
    float bevelAfter;
    int subdivisionsAfter;
  };
  for (const Case c : {Case{0.25f, 0, 0.25f, 1}, Case{0.25f, 25, 0.25f, 20}, Case{-1.0f, 3, 0.0f, 3}}) {
    float bevel = c.bevel;
    int subdivisions = c.subdivisions;
    BevelCube::ValidateValues(bevel, subdivisions);
    EXPECT_EQ(bevel, c.bevelAfter);
    EXPECT_EQ(subdivisions, c.subdivisionsAfter);
  }
}

class BevelCubeObjectTest : public EngineTest {};

TEST_F(BevelCubeObjectTest, ValidationPutsANewMeshOnTheFilter) {
  GameObject* go = GameObject::Create("Desk");
  go->transform()->SetLocalScale(Vector3(2, 1, 1));
  auto* filter = go->AddComponent<MeshFilter>();
  auto* cube = go->AddComponent<BevelCube>();
  cube->SetSubdivisions(0);
  cube->OnValidate();
  ASSERT_TRUE(filter->sharedMesh());
  EXPECT_EQ(filter->sharedMesh()->vertexCount(), 4 * 4 * 4 - 2 * 2 * 2);
  const auto first = filter->sharedMesh();
  cube->SetBevel(0.0f);
  cube->Build();
  EXPECT_NE(filter->sharedMesh(), first);
  EXPECT_EQ(filter->sharedMesh()->vertexCount(), 24);
}

}  // namespace
