#include <gtest/gtest.h>

#include "core/extensions/MiscExtensionsRender.h"
#include "engine/EngineTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"

namespace {
namespace MX = MiscExtensions;

using RenderExtensionsTest = EngineTest;

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(RenderExtensionsTest, CameraRaysAndRectangles) {
  auto* go = GameObject::Create("cam");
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
  EXPECT_FLOAT_EQ(r.y, static_cast<float>(cam->pixelHeight()) - sa.y);
  EXPECT_FLOAT_EQ(r.width, sb.x - sa.x);
  EXPECT_FLOAT_EQ(r.height, sa.y - sb.y);

  cam->orthographic = true;
  cam->orthographicSize = 5;
  cam->SetAspect(2);
  EXPECT_EQ(MX::WorldspaceDimensions(cam), Vector2(20, 10));
  const Frustum f = MX::GetFrustum(cam);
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
  EXPECT_FLOAT_EQ(MX::GetDimensions(text).y, lineHeight * 0.1f);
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

}  // namespace
