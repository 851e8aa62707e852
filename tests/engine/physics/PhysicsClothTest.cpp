#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/Cloth.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "support/PhysicsTest.h"

namespace {
// A sheet on a child of `bone`, as a cloth sits on a limb.
Cloth* Sheet(GameObject* bone, int columns, int rows, Vector2 size) {
  GameObject* go = GameObject::Create("Sheet");
  go->transform()->SetParent(bone->transform(), false);
  go->transform()->SetLocalPosition(Vector3(0, -0.1f, 0.2f));
  auto* cloth = go->AddComponent<Cloth>();
  cloth->SetGrid(columns, rows, size);
  return cloth;
}

// The top row pinned, every other vertex free within `reach`.
void PinTopRow(Cloth* cloth, float reach) {
  std::vector<ClothSkinningCoefficient> c = cloth->coefficients();
  for (size_t i = 0; i < c.size(); i++) c[i].maxDistance = static_cast<int>(i) < cloth->columns() ? 0 : reach;
  cloth->SetCoefficients(c);
}

Vector3 RestOf(const Cloth* cloth, int i) {
  const int c = i % cloth->columns(), r = i / cloth->columns();
  const float u = static_cast<float>(c) / static_cast<float>(cloth->columns() - 1);
  const float down = static_cast<float>(r) / static_cast<float>(cloth->rows() - 1);
  return Vector3((u - 0.5f) * cloth->size().x, -down * cloth->size().y, 0);
}
}  // namespace

TEST_F(PhysicsTest, PinnedVerticesRideOnTheSkinAndDrawTheSheetAlong) {
  Time::SetFixedDeltaTime(0.008f);
  GameObject* bone = GameObject::Create("Bone");
  Cloth* cloth = Sheet(bone, 3, 4, Vector2(0.3f, 0.45f));
  PinTopRow(cloth, 1e6f);
  cloth->SetDamping(3);  // so the swing dies down
  const float spacing = 0.15f;
  Steps(60);
  // The bone swings away and turns a quarter round, then holds.
  for (int s = 0; s < 40; s++) {
    bone->transform()->SetPositionAndRotation(Vector3(0.05f * s, 0.02f * s, 0), Quaternion::Euler(0, 2.25f * s, 0));
    Steps(1);
    for (int i = 0; i < cloth->columns(); i++) ASSERT_EQ(cloth->vertices()[i], RestOf(cloth, i)) << "step " << s;
  }
  Steps(400);
  // The sheet hangs from the pinned row where the bone now holds it: straight down in the world,
  // each row one spacing below the last.
  Transform* t = cloth->transform();
  for (int c = 0; c < cloth->columns(); c++) {
    const Vector3 top = t->TransformPoint(cloth->vertices()[c]);
    for (int r = 1; r < cloth->rows(); r++) {
      const Vector3 v = t->TransformPoint(cloth->vertices()[r * cloth->columns() + c]);
      EXPECT_NEAR(v.x, top.x, 0.02f) << r << "," << c;
      EXPECT_NEAR(v.y, top.y - spacing * r, 0.02f) << r << "," << c;
      EXPECT_NEAR(v.z, top.z, 0.02f) << r << "," << c;
    }
  }
}

TEST_F(PhysicsTest, FreeVerticesStayWithinTheirDistanceOfTheSkin) {
  Time::SetFixedDeltaTime(0.008f);
  for (float reach : {0.03f, 0.12f}) {
    FrameLoop::ResetWorld();
    GameObject* bone = GameObject::Create("Bone");
    // Lying flat, so gravity pulls the sheet off its rest pose; then flung up and back.
    bone->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    Cloth* cloth = Sheet(bone, 4, 5, Vector2(0.4f, 0.4f));
    PinTopRow(cloth, reach);
    float furthest = 0;
    for (int s = 0; s < 300; s++) {
      const float y = s < 150 ? 0.0f : (s % 20 < 10 ? 0.4f : -0.4f);
      bone->transform()->SetPosition(Vector3(0, y, 0));
      Steps(1);
      for (int i = cloth->columns(); i < static_cast<int>(cloth->vertices().size()); i++) {
        const float d = (cloth->vertices()[i] - RestOf(cloth, i)).magnitude();
        ASSERT_LE(d, reach + 1e-4f) << "reach " << reach << " vertex " << i << " step " << s;
        furthest = std::max(furthest, d);
      }
    }
    EXPECT_GT(furthest, reach * 0.95f) << "reach " << reach;
  }
}

TEST_F(PhysicsTest, ClothMeshShowsTheSimulatedSheetAndRefusesWrongCoefficients) {
  GameObject* bone = GameObject::Create("Bone");
  Cloth* cloth = Sheet(bone, 2, 3, Vector2(0.1f, 0.2f));
  Mesh* mesh = cloth->GetComponent<MeshFilter>()->sharedMesh().get();
  ASSERT_TRUE(mesh);
  // Both sides: two triangles a cell each.
  EXPECT_EQ(mesh->vertexCount(), 12);
  EXPECT_EQ(mesh->GetTriangles(0).size(), 2u * 2u * 3u * 2u);
  {
    LogCapture log;
    cloth->SetCoefficients(std::vector<ClothSkinningCoefficient>(5));
    EXPECT_EQ(log.Count(LogLevel::Error, "coefficients"), 1);
    EXPECT_EQ(cloth->coefficients().size(), 6u);
  }
  // Free and falling: the frame's mesh is the sheet as simulated, not the rest grid.
  FrameLoop::RunFrames(10, 0.02f);
  ASSERT_EQ(mesh, cloth->GetComponent<MeshFilter>()->sharedMesh().get());
  EXPECT_LT(cloth->vertices()[0].y, -0.05f);
  for (int i = 0; i < 6; i++) {
    EXPECT_LT((mesh->vertices()[i] - cloth->vertices()[i]).magnitude(), 0.002f) << i;
    EXPECT_LT((mesh->vertices()[i + 6] - cloth->vertices()[i]).magnitude(), 0.002f) << i;
    EXPECT_GT((mesh->vertices()[i] - mesh->vertices()[i + 6]).magnitude(), 0.0f) << i;
  }
}

TEST_F(PhysicsTest, ClothLeavesTheWorldWithItsObjectOrWhenSwitchedOff) {
  PhysicsWorld& world = PhysicsWorld::Get();
  GameObject* bone = GameObject::Create("Bone");
  Cloth* cloth = Sheet(bone, 2, 4, Vector2(0.1f, 0.3f));
  PinTopRow(cloth, 0.5f);
  FrameLoop::RunFrames(5, 0.02f);
  EXPECT_EQ(world.ClothCount(), 1u);
  // Switched off, it rests on the skin; back on, it starts there again wherever the bone went.
  cloth->gameObject()->SetActive(false);
  EXPECT_EQ(world.ClothCount(), 0u);
  bone->transform()->SetPosition(Vector3(5, 0, 0));
  cloth->gameObject()->SetActive(true);
  EXPECT_EQ(world.ClothCount(), 1u);
  EXPECT_EQ(cloth->vertices()[7], RestOf(cloth, 7));
  FrameLoop::RunFrames(1, 0.02f);
  EXPECT_LT((cloth->vertices()[7] - RestOf(cloth, 7)).magnitude(), 0.01f);

  // The bone goes, and the cloth with it; the world steps on without it.
  GameObject::Destroy(bone);
  FrameLoop::RunFrames(1, 0.02f);
  EXPECT_EQ(world.ClothCount(), 0u);
  FrameLoop::RunFrames(5, 0.02f);
  Cloth* other = Sheet(GameObject::Create("Other"), 2, 2, Vector2(0.1f, 0.1f));
  FrameLoop::RunFrames(2, 0.02f);
  EXPECT_EQ(world.ClothCount(), 1u);
  EXPECT_LT(other->vertices()[0].y, 0.0f);
}
