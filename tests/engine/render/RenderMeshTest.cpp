/*
 * Checks built-in primitive meshes for size, normal length and sharing, then feeds a hand-made
 * mesh bad indices and opposed windings to see what it keeps.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

TEST(RenderMeshTest, PrimitivesHaveTheirSizesAndUnitNormals) {
  struct Case {
    PrimitiveType type;
    Vector3 size;
  };
  const Case cases[] = {{PrimitiveType::Cube, {1, 1, 1}},    {PrimitiveType::Sphere, {1, 1, 1}},
                        {PrimitiveType::Capsule, {1, 2, 1}}, {PrimitiveType::Cylinder, {1, 2, 1}},
                        {PrimitiveType::Plane, {10, 0, 10}}, {PrimitiveType::Quad, {1, 1, 0}}};
  // A new primitive needs a row above with its full extents, not half extents: the capsule and
  // cylinder are 2 high, and the plane has no height.
  for (const Case& c : cases) {
    auto m = Primitives::GetMesh(c.type);
    Vector3 s = m->bounds().size();
    EXPECT_NEAR(s.x, c.size.x, 1e-4f) << m->name();
    EXPECT_NEAR(s.y, c.size.y, 1e-4f) << m->name();
    EXPECT_NEAR(s.z, c.size.z, 1e-4f) << m->name();
    EXPECT_EQ(m->triangles().size() % 3, 0u);
    ASSERT_EQ(m->normals().size(), m->vertices().size());
    for (const Vector3& n : m->normals()) EXPECT_NEAR(n.magnitude(), 1.0f, 1e-4f) << m->name();
    // Normals point away from the centre (the quad and plane face one way).
    if (c.type == PrimitiveType::Cube || c.type == PrimitiveType::Sphere) {
      // Both shapes sit around the origin, so a vertex's position doubles as its outward
      // direction.
      for (size_t i = 0; i < m->vertices().size(); i++)
        EXPECT_GT(Vector3::Dot(m->normals()[i], m->vertices()[i]), 0) << m->name();
    }
  }
  // Asking twice must give the same mesh, not an equal copy.
  EXPECT_EQ(Primitives::GetMesh(PrimitiveType::Cube), Primitives::GetMesh(PrimitiveType::Cube));
}

TEST(RenderMeshTest, TrianglesPastTheVerticesAreDropped) {
  Mesh m;
  m.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  // Of these eleven indices the first three survive: 7 is past the three vertices, -1 is negative,
  // and the final 0, 2 is no full triangle.
  m.SetTriangles({0, 1, 2, 0, 1, 7, 2, 1, -1, 0, 2});
  EXPECT_EQ(m.triangles(), (std::vector<int>{0, 1, 2}));
  m.SetTriangles({2, 1, 0}, 1);
  EXPECT_EQ(m.subMeshCount(), 2);
  EXPECT_EQ(m.triangles().size(), 6u);
  m.RecalculateNormals();
  EXPECT_NEAR(std::fabs(m.normals()[0].z), 0.0f, 1e-6f);  // the two windings cancel
  auto copy = m.Clone();
  copy->SetVertices({});
  EXPECT_EQ(m.vertexCount(), 3);
}
