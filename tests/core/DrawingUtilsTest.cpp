/*
 * Checks the drawing helpers by the work they queue in Graphics and GUI, not by a rendered
 * picture. Both queues are static, so the fixture empties them around each test, and tests clear
 * them between steps to tie a count to one call. The cases go from lines as single quads, through
 * meshes with several sub-meshes, to object hierarchies drawn at a new pose.
 */
#include <gtest/gtest.h>

#include "core/drawing/DrawingUtils.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/ImmediateGui.h"
#include "support/EngineTest.h"

namespace {
// Gives each sub-mesh the same single triangle, since the tests depend on the number of sub-meshes
// and not on their shape.
std::shared_ptr<Mesh> MeshOf(int subMeshes) {
  auto m = std::make_shared<Mesh>();
  m->SetVertices({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)});
  m->SetSubMeshCount(subMeshes);
  for (int i = 0; i < subMeshes; i++) m->SetTriangles({0, 1, 2}, i);
  return m;
}

class DrawingUtilsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Graphics::ClearQueue();
    GUI::Clear();
  }
  void TearDown() override {
    Graphics::ClearQueue();
    GUI::Clear();
    EngineTest::TearDown();
  }
};
}  // namespace

TEST_F(DrawingUtilsTest, LinesCoverTheirBandAndTinyOnesDrawNothing) {
  // The points are only 0.0005 apart, too short a line to queue a quad.
  DrawingUtils::DrawLine(Vector2(10, 10), Vector2(10, 10.0005f), Color::red, 2, false);
  EXPECT_TRUE(GUI::Pending().empty());
  struct Case {
    bool antiAlias;
    float halfBand;
  };
  // At width 2 the plain line reaches 1 to each side of its axis and the anti-aliased one reaches
  // 3, while the length stays 100 for both.
  for (Case c : {Case{false, 1}, Case{true, 3}}) {
    GUI::Clear();
    DrawingUtils::DrawLine(Vector2(0, 0), Vector2(100, 0), Color::red, 2, c.antiAlias);
    ASSERT_EQ(GUI::Pending().size(), 1u);
    const GUI::Quad& q = GUI::Pending()[0];
    // The bounds are gathered over the corners, so the check does not depend on the order in which
    // they are stored.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const Vector3& p : q.corners) {
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
    EXPECT_NEAR(minX, 0, 1e-4);
    EXPECT_NEAR(maxX, 100, 1e-4);
    EXPECT_NEAR(minY, -c.halfBand, 1e-4);
    EXPECT_NEAR(maxY, c.halfBand, 1e-4);
    EXPECT_EQ(q.color, Color::red);
  }
  // The matrix is shared, so a change left behind would shift the GUI drawing that follows.
  EXPECT_EQ(GUI::matrix(), Matrix4x4::identity) << "the matrix is restored";
}

TEST_F(DrawingUtilsTest, MeshesQueueOneDrawPerSubMesh) {
  auto mat = Material::Create();
  DrawingUtils::DrawMesh(MeshOf(3), Vector3(0, 0, 0), Quaternion::identity, Vector3::one, nullptr, mat);
  ASSERT_EQ(Graphics::Queued().size(), 3u);
  for (int i = 0; i < 3; i++) EXPECT_EQ(Graphics::Queued()[static_cast<size_t>(i)].subMesh, i);
  Graphics::ClearQueue();
  // One renderer material serves both sub-meshes; with neither a renderer nor a material nothing draws.
  GameObject* go = GameObject::Create("M");
  auto* filter = go->AddComponent<MeshFilter>();
  filter->SetSharedMesh(MeshOf(2));
  DrawingUtils::DrawMesh(filter, Vector3(0, 0, 0), Quaternion::identity, Vector3::one, nullptr, nullptr);
  EXPECT_TRUE(Graphics::Queued().empty());
  go->AddComponent<MeshRenderer>()->SetSharedMaterial(mat);
  // The last argument, the material, is null, so the one on the renderer beside the filter is
  // used.
  DrawingUtils::DrawMesh(filter, Vector3(0, 0, 0), Quaternion::identity, Vector3::one, nullptr, nullptr);
  ASSERT_EQ(Graphics::Queued().size(), 2u);
  EXPECT_EQ(Graphics::Queued()[1].material, mat);
}

TEST_F(DrawingUtilsTest, ObjectsAreReposedAroundTheirRoot) {
  GameObject* root = GameObject::Create("Root");
  root->transform()->SetPosition(Vector3(5, 0, 0));
  GameObject* child = GameObject::Create("Child");
  child->transform()->SetParent(root->transform(), false);
  child->transform()->SetPosition(Vector3(6, 0, 0));
  child->AddComponent<MeshFilter>()->SetSharedMesh(MeshOf(1));
  child->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create());
  DrawingUtils::DrawGameObject(root, Vector3(0, 0, 0), root->transform()->rotation(), Vector3::one, nullptr);
  ASSERT_EQ(Graphics::Queued().size(), 1u);
  // The child stands 1 to the right of its root (6 - 5), so with the root drawn at the origin the
  // child's own origin must map to x = 1.
  Vector3 at = Graphics::Queued()[0].matrix.MultiplyPoint3x4(Vector3::zero);
  EXPECT_NEAR(at.x, 1, 1e-5);
  Graphics::ClearQueue();
  // The buffered form needs a camera, and counts inactive children too.
  child->SetActive(false);
  EXPECT_THROW(
      DrawingUtils::DrawGameObjectBuffer(root, Vector3(0, 0, 0), Quaternion::identity, Vector3::one, nullptr, nullptr),
      LibraryError);
  DrawingUtils::DrawGameObject(root, Vector3(0, 0, 0), Quaternion::identity, Vector3::one, nullptr);
  EXPECT_TRUE(Graphics::Queued().empty()) << "inactive children are left out";
}
