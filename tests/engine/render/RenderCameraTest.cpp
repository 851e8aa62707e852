/*
 * Checks the camera's conversions between world, screen and viewport space, its rays and frustum
 * planes, and how a headless renderer behaves. A fixture starts rendering without GL on an 800 by
 * 400 screen and puts one camera at (1, 2, -10), looking along +z. Every expected number below
 * follows from that size and place, so changing either means working them out again. Each test
 * adjusts the shared camera and reads the answer back, with no drawing needed.
 */
#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "support/EngineTest.h"

namespace {
// Camera maths needs no GL: a headless start-up sets the screen size.
class CameraTest : public EngineTest {
 protected:
  // The screen size must be set before a test asks the camera for pixels, and ASSERT_TRUE ends the
  // set-up before a camera is made if the renderer does not start.
  void SetUp() override {
    EngineTest::SetUp();
    RenderInit init;
    init.headless = true;
    init.width = 800;
    init.height = 400;
    ASSERT_TRUE(RenderSystem::Init(init));
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition(Vector3(1, 2, -10));
    cam = go->AddComponent<Camera>();
  }
  void TearDown() override {
    // Tears down in the reverse order of SetUp: the engine's own teardown first, then the renderer
    // that was started after it.
    EngineTest::TearDown();
    RenderSystem::Shutdown();
  }
  Camera* cam = nullptr;
};

// Compares each axis by itself, so a failure names the axis that is off.
void ExpectNear(Vector3 a, Vector3 b, float tol) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}
}  // namespace

TEST_F(CameraTest, WorldToScreenToWorldRoundTrips) {
  struct Case {
    bool ortho;
    Vector3 euler;
    Vector3 point;
  };
  const Case cases[] = {
      {false, {0, 0, 0}, {1, 2, 0}}, {false, {0, 0, 0}, {-3.5f, 4, 7}}, {false, {15, -20, 5}, {2, 1, 3}},
      {true, {0, 0, 0}, {4, -1, 2}}, {true, {0, 30, 0}, {-2, 3, 5}},    {false, {0, 0, 0}, {1, 2, 900}},
  };
  for (const Case& c : cases) {
    cam->orthographic = c.ortho;
    cam->transform()->SetEulerAngles(c.euler);
    Vector3 s = cam->WorldToScreenPoint(c.point);
    Vector3 back = cam->ScreenToWorldPoint(s);
    // The tolerance grows with depth because float rounding does: the point at z 900 is 910 from
    // the camera and may be 0.91 off, while near points get about 0.01 or less.
    ExpectNear(back, c.point, 1e-3f * std::max(1.0f, s.z));
  }
}

TEST_F(CameraTest, ScreenPointsAreInPixelsFromTheBottomLeft) {
  EXPECT_EQ(cam->pixelWidth(), 800);
  EXPECT_EQ(cam->pixelHeight(), 400);
  EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
  // Straight ahead is the centre, at the distance along the view axis.
  ExpectNear(cam->WorldToScreenPoint(Vector3(1, 2, 0)), Vector3(400, 200, 10), 1e-3f);
  // Above the axis is higher on screen; right of it is further right.
  EXPECT_GT(cam->WorldToScreenPoint(Vector3(1, 3, 0)).y, 200);
  EXPECT_GT(cam->WorldToScreenPoint(Vector3(2, 2, 0)).x, 400);
  // The top edge of a 60 degree view at distance 10 is tan(30) * 10 above the axis.
  float top = std::tan(30.0f * 3.14159265f / 180.0f) * 10.0f;
  // tan(30) * 10 is about 5.77, so the point at y 7.77 lands on the top row, 400.
  EXPECT_NEAR(cam->WorldToScreenPoint(Vector3(1, 2 + top, 0)).y, 400, 0.05f);
  ExpectNear(cam->WorldToViewportPoint(Vector3(1, 2, 0)), Vector3(0.5f, 0.5f, 10), 1e-5f);
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheVisibleHeight) {
  cam->orthographic = true;
  cam->orthographicSize = 3;
  Vector3 bottomLeft = cam->ScreenToWorldPoint(Vector3(0, 0, 10));
  Vector3 topRight = cam->ScreenToWorldPoint(Vector3(800, 400, 10));
  EXPECT_NEAR(topRight.y - bottomLeft.y, 6, 1e-4f);
  // Size 3 gives a height of 6, and the 2:1 aspect makes the width 12.
  EXPECT_NEAR(topRight.x - bottomLeft.x, 12, 1e-4f);
  Ray r = cam->ScreenPointToRay(Vector3(0, 0, 0));
  ExpectNear(r.direction(), Vector3::forward, 1e-5f);
}

TEST_F(CameraTest, RayThroughAScreenPointPassesThroughItsWorldPoints) {
  cam->transform()->SetEulerAngles(Vector3(10, 20, 0));
  Vector3 target(3, -1, 4);
  Vector3 s = cam->WorldToScreenPoint(target);
  Ray r = cam->ScreenPointToRay(Vector3(s.x, s.y, 0));
  Vector3 toTarget = target - r.origin;
  ExpectNear(r.direction(), toTarget.normalized(), 1e-4f);
  // The ray starts on the near plane, not at the eye. Off the view axis that start is slightly
  // further away than nearClipPlane, hence the wide tolerance.
  EXPECT_NEAR((r.origin - cam->transform()->position()).magnitude(), cam->nearClipPlane, 0.05f);
}

TEST_F(CameraTest, FrustumPlanesFaceInward) {
  auto planes = cam->CalculateFrustumPlanes();
  Vector3 inside(1, 2, 0);
  for (const Plane& p : planes) EXPECT_GT(p.GetDistanceToPoint(inside), 0);
  // The order of the planes matters here: index 4 has to be the near one.
  EXPECT_LT(planes[4].GetDistanceToPoint(Vector3(1, 2, -10.1f)), 0);  // behind the near plane
  EXPECT_FALSE(GeometryUtility::TestPlanesAABB(planes, Bounds(Vector3(500, 2, 0), Vector3::one)));
  EXPECT_TRUE(GeometryUtility::TestPlanesAABB(planes, Bounds(Vector3(1, 2, 0), Vector3::one)));
}

TEST_F(CameraTest, ViewportRectNarrowsThePixelRect) {
  cam->rect = Rect(0.5f, 0, 0.5f, 1);
  EXPECT_EQ(cam->pixelWidth(), 400);
  EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
  // The rect covers the right half, pixels 400 to 800, so straight ahead is now x 600 instead of
  // 400. Screen points still count from the whole screen's left edge.
  EXPECT_NEAR(cam->WorldToScreenPoint(Vector3(1, 2, 0)).x, 600, 1e-3f);
}

TEST_F(CameraTest, HeadlessRunsFramesAndRefusesScreenshots) {
  EXPECT_FALSE(RenderSystem::HasGL());
  FrameLoop::RunFrames(3);
  EXPECT_EQ(RenderSystem::FramesRendered(), 3);
  LogCapture logs;
  // The request must fail at once and log a single error, rather than wait for a frame that can
  // never be captured.
  EXPECT_FALSE(Screenshot::Request("/tmp/never.png", 5));
  EXPECT_EQ(logs.Count(LogLevel::Error, "headless"), 1);
}
