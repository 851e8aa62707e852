/*
 * Checks the camera, particle, text and bounds helpers on objects built inside each test. Expected
 * values come from simple geometry or from the component itself, such as WorldToScreenPoint, so
 * the rectangle check does not depend on one screen size. Later steps in a test build on the state
 * that earlier ones left.
 */
#include <gtest/gtest.h>

#include "core/extensions/GameObjectExtensions.h"
#include "core/extensions/MiscExtensionsRender.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/TextMesh.h"
#include "support/PhysicsTest.h"

namespace {
namespace MX = MiscExtensions;

using RenderExtensionsTest = PhysicsTest;

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(RenderExtensionsTest, CameraRaysAndRectangles) {
  auto* go = GameObject::Create("cam");
  // Ten units back from the plane z = 0, which holds the points projected below, so they lie in
  // front of the camera.
  go->transform()->SetPosition(Vector3(0, 0, -10));
  auto* cam = go->AddComponent<Camera>();
  const Ray forward = MX::GetForwardRay(cam);
  ExpectNear(forward.direction(), Vector3::forward);
  const Ray centre = MX::NormalizedScreenPointToRay(cam, Vector2(0.5f, 0.5f));
  ExpectNear(centre.direction(), forward.direction());
  ExpectNear(centre.origin, forward.origin);
  const Ray corner = MX::NormalizedScreenPointToRay(cam, Vector2(1, 1));
  EXPECT_GT(corner.direction().x, 0);
  EXPECT_GT(corner.direction().y, 0);

  const Vector3 a(-1, 1, 0), b(2, -1, 0);
  const Vector3 sa = cam->WorldToScreenPoint(a), sb = cam->WorldToScreenPoint(b);
  const Rect r = MX::GetScreenspaceRect(cam, a, b);
  EXPECT_FLOAT_EQ(r.x, sa.x);
  // Screen points count y from the bottom and the rectangle counts it from the top, hence the
  // flip. As a is the upper left corner, both width and height come out positive.
  EXPECT_FLOAT_EQ(r.y, static_cast<float>(cam->pixelHeight()) - sa.y);
  EXPECT_FLOAT_EQ(r.width, sb.x - sa.x);
  EXPECT_FLOAT_EQ(r.height, sa.y - sb.y);

  cam->orthographic = true;
  cam->orthographicSize = 5;
  cam->SetAspect(2);
  // orthographicSize is half the height: 5 gives 10, and the aspect of 2 makes the width 20.
  EXPECT_EQ(MX::WorldspaceDimensions(cam), Vector2(20, 10));
  const Frustum f = MX::GetFrustum(cam);
  // The plane faces inwards, so a point on the camera's side of it has a positive distance.
  EXPECT_GT(f.FarPlane().GetDistanceToPoint(Vector3(0, 0, 0)), 0);
}

TEST_F(RenderExtensionsTest, EmitsOneParticleAndSwitchesEmission) {
  auto* ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
  MX::DisableEmission(ps);
  EXPECT_FALSE(ps->emission.enabled);
  MX::EnableEmission(ps);
  EXPECT_TRUE(ps->emission.enabled);
  const int before = ps->particleCount();
  MX::Emit(ps, Vector3(1, 2, 3), Quaternion::Euler(0, 90, 0));
  EXPECT_EQ(ps->particleCount(), before + 1);
}

TEST_F(RenderExtensionsTest, TextMeshDimensions) {
  auto* text = GameObject::Create("t")->AddComponent<TextMesh>();
  EXPECT_EQ(MX::GetDimensions(text), Vector2(0, 0));
  text->SetLineSpacing(0.5f);
  const float lineHeight = text->font().lineHeight(TextMesh::kDefaultFontSize);
  // The text is still empty, but its height follows the line spacing and need not be zero.
  EXPECT_FLOAT_EQ(MX::GetDimensions(text).y, lineHeight * 0.1f);
  // The check that two lines are twice as high as one relies on a spacing of 1.
  text->SetLineSpacing(1);
  text->SetText("ab");
  const Vector2 one = MX::GetDimensions(text);
  text->SetText("ab\nab");
  const Vector2 two = MX::GetDimensions(text);
  EXPECT_GT(one.x, 0);
  EXPECT_FLOAT_EQ(two.x, one.x);
  EXPECT_FLOAT_EQ(two.y, 2 * one.y);
  text->SetCharacterSize(2);
  EXPECT_FLOAT_EQ(MX::GetDimensions(text).x, 2 * one.x);
}

TEST_F(RenderExtensionsTest, HierarchyBoundsSkipDisabledPartsAndReplaceAZeroStart) {
  auto* root = GameObject::Create("root");
  EXPECT_EQ(GameObjectExtensions::GetBounds(root, true).extents, Vector3::zero);
  GameObject* cube = Primitives::Create(PrimitiveType::Cube);
  cube->transform()->SetParent(root->transform());
  cube->transform()->SetPosition(Vector3(5, 0, 0));
  cube->GetComponent<MeshRenderer>()->SetEnabled(false);
  Bounds b = GameObjectExtensions::GetBounds(root, false);
  EXPECT_EQ(b.center, Vector3::zero);
  EXPECT_EQ(b.extents, Vector3::zero);
  cube->GetComponent<MeshRenderer>()->SetEnabled(true);
  b = GameObjectExtensions::GetBounds(root, false);
  ExpectNear(b.center, Vector3(5, 0, 0));  // replaced, not grown from the origin
  ExpectNear(b.extents, Vector3(0.5f, 0.5f, 0.5f));
  auto* box = GameObject::Create("box");
  box->transform()->SetParent(root->transform());
  box->transform()->SetPosition(Vector3(-5, 0, 0));
  box->AddComponent<BoxCollider>();
  b = GameObjectExtensions::GetBounds(root, true);
  ExpectNear(b.center, Vector3(0, 0, 0));
  // The cube spans 4.5 to 5.5 on x and the box -5.5 to -4.5. Together that is -5.5 to 5.5, so the
  // centre is 0 and the extent 5.5. The box has no renderer, so its share comes from the collider.
  ExpectNear(b.extents, Vector3(5.5f, 0.5f, 0.5f));
  box->SetActive(false);
  // An inactive object drops out even though colliders are counted, leaving the cube alone.
  ExpectNear(GameObjectExtensions::GetBounds(root, true).extents, Vector3(0.5f, 0.5f, 0.5f));
}
}  // namespace
