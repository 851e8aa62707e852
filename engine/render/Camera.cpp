/*
 * Turns a camera's pose and lens settings into matrices, and uses them to convert points between
 * world, viewport and screen and to build rays and frustum planes. Enabled cameras sit in a static
 * registry, from which main() picks the tagged one, also on behalf of MainCamera. Screen
 * conversions go through viewport space, where 0..1 spans pixelRect(), so target texture, screen
 * size and view rectangle enter in one place. Depth in these points is the distance along the
 * viewing direction, not the distance from the camera.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FieldVisitor.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector4.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/detail/RenderPipeline.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MainCamera.h"
#include "engine/scene/Transform.h"

CO_ENUM_NAMES(CameraClearFlags, {CameraClearFlags::Skybox, "Skybox"}, {CameraClearFlags::SolidColor, "SolidColor"},
              {CameraClearFlags::Depth, "Depth"}, {CameraClearFlags::Nothing, "Nothing"});

CO_REGISTER(Camera, Behaviour) {}

namespace {
std::vector<Camera*>& Registry() {
  static std::vector<Camera*> r;
  return r;
}
// The initialiser runs for its side effect: it registers the lookup during static initialisation,
// letting MainCamera reach the camera through a plain Component pointer.
const bool g_provider = [] {
  MainCamera::SetProvider([]() -> Component* { return Camera::main(); });
  return true;
}();
}  // namespace

const std::vector<Camera*>& Camera::allCameras() { return Registry(); }

Camera* Camera::main() {
  // Cameras stand in the order they were enabled, so the earliest living one with the tag wins.
  for (Camera* c : Registry())
    if (c->IsAlive() && c->CompareTag("MainCamera")) return c;
  return nullptr;
}

// Takes the camera out of the registry even if it was never disabled, so no dangling pointer stays
// there. Removing an absent entry does nothing.
Camera::~Camera() { OnDisable(); }

void Camera::OnEnable() {
  (void)g_provider;
  auto& r = Registry();
  // Enabling twice must not list the camera twice.
  if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}
void Camera::OnDisable() {
  auto& r = Registry();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

Rect Camera::pixelRect() const {
  RenderTexture* rt = targetTexture.get();
  float w = rt ? static_cast<float>(rt->width()) : static_cast<float>(Screen::width());
  float h = rt ? static_cast<float>(rt->height()) : static_cast<float>(Screen::height());
  float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
  // The edges are clamped, not the size, so a rectangle hanging over the border is cut: x -0.25
  // with width 1 gives the edges 0 and 0.75, or 600 of 800 pixels.
  float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
  return Rect(x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h);
}
int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height); }

float Camera::aspect() const {
  if (_aspect) return *_aspect;
  Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  // Our world looks down +z; GL's camera space looks down -z.
  Matrix4x4 flip = Matrix4x4::Scale(Vector3(1, 1, -1));
  // Unit scale is used in place of the object's own, so scaling a camera object does not distort
  // its view.
  Matrix4x4 pose = Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one);
  return flip * pose.inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
  float a = aspect();
  // Keeps the far plane beyond the near one, since equal planes would make the projection divide
  // by zero.
  float n = nearClipPlane, f = std::max(farClipPlane, nearClipPlane + 1e-4f);
  if (orthographic) {
    // The size is half the visible height: size 5 at aspect 2 shows 10 units up and 20 across.
    float h = orthographicSize, w = h * a;
    return Matrix4x4::Ortho(-w, w, -h, h, n, f);
  }
  return Matrix4x4::Perspective(fieldOfView, a, n, f);
}

Vector3 Camera::WorldToViewportPoint(Vector3 p) const {
  Vector4 v = worldToCameraMatrix() * Vector4(p.x, p.y, p.z, 1.0f);
  Vector4 c = projectionMatrix() * v;
  float w = c.w;
  if (std::fabs(w) < 1e-12f) w = 1e-12f;
  // Maps -1..1 to 0..1, so the centre is 0.5. Camera space looks down -z, hence the sign: depth is
  // positive in front and negative behind.
  return Vector3((c.x / w + 1.0f) * 0.5f, (c.y / w + 1.0f) * 0.5f, -v.z);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 p) const {
  float nx = p.x * 2.0f - 1.0f, ny = p.y * 2.0f - 1.0f;
  Matrix4x4 invProj = projectionMatrix().inverse();
  Vector3 camPoint;
  if (orthographic) {
    Vector4 q = invProj * Vector4(nx, ny, -1.0f, 1.0f);
    camPoint = Vector3(q.x / q.w, q.y / q.w, -p.z);
  } else {
    Vector4 q = invProj * Vector4(nx, ny, -1.0f, 1.0f);
    Vector3 onNear(q.x / q.w, q.y / q.w, q.z / q.w);
    // Stretches the line from the camera through the near-plane point until it reaches the wanted
    // depth: with the near plane at 0.5 and depth 5 the factor is 10.
    camPoint = onNear * (p.z / -onNear.z);
  }
  return cameraToWorldMatrix().MultiplyPoint3x4(camPoint);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 p) const {
  Rect r = pixelRect();
  return Vector3(r.width > 0 ? (p.x - r.x) / r.width : 0.0f, r.height > 0 ? (p.y - r.y) / r.height : 0.0f, p.z);
}
Vector3 Camera::ViewportToScreenPoint(Vector3 p) const {
  Rect r = pixelRect();
  return Vector3(r.x + p.x * r.width, r.y + p.y * r.height, p.z);
}
Vector3 Camera::WorldToScreenPoint(Vector3 p) const { return ViewportToScreenPoint(WorldToViewportPoint(p)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 p) const { return ViewportToWorldPoint(ScreenToViewportPoint(p)); }

Ray Camera::ViewportPointToRay(Vector3 p) const {
  // Two points one unit of depth apart give the direction for both projections: parallel rays when
  // orthographic, spreading ones in perspective. The ray starts on the near plane.
  Vector3 a = ViewportToWorldPoint(Vector3(p.x, p.y, nearClipPlane));
  Vector3 b = ViewportToWorldPoint(Vector3(p.x, p.y, nearClipPlane + 1.0f));
  return Ray(a, b - a);
}
Ray Camera::ScreenPointToRay(Vector3 p) const { return ViewportPointToRay(ScreenToViewportPoint(p)); }

std::array<Plane, 6> Camera::CalculateFrustumPlanes() const {
  return GeometryUtility::CalculateFrustumPlanes(projectionMatrix() * worldToCameraMatrix());
}

void Camera::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("fieldOfView", fieldOfView);
  v.Field("orthographic", orthographic);
  v.Field("orthographicSize", orthographicSize);
  v.Field("nearClipPlane", nearClipPlane);
  v.Field("farClipPlane", farClipPlane);
  v.Field("depth", depth);
  v.Field("clearFlags", clearFlags);
  v.Field("backgroundColor", backgroundColor);
  v.Field("cullingMask", cullingMask);
  v.Field("rect", rect);
  v.Field("targetTexture", targetTexture);
}

void Camera::Render() { RenderPipeline::RenderCamera(*this); }

namespace GeometryUtility {
std::array<Plane, 6> CalculateFrustumPlanes(const Camera& camera) { return camera.CalculateFrustumPlanes(); }

// Reads the planes from the rows of a projection-view matrix. A visible point has -w <= x <= w, so
// row 3 plus row 0 gives the left plane and row 3 minus row 0 the right; y gives bottom and top, z
// near and far. Normals point inwards.
std::array<Plane, 6> CalculateFrustumPlanes(const Matrix4x4& m) {
  Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
  auto make = [](Vector4 v) {
    Vector3 n(v.x, v.y, v.z);
    float len = n.magnitude();
    if (len <= 0) return Plane(Vector3::up, 0.0f);
    // Dividing both parts by the normal's length makes plane distances come out in world units.
    return Plane(n / len, v.w / len);
  };
  auto add = [](Vector4 a, Vector4 b) { return Vector4(a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w); };
  auto sub = [](Vector4 a, Vector4 b) { return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w); };
  return {make(add(r3, r0)), make(sub(r3, r0)), make(add(r3, r1)),
          make(sub(r3, r1)), make(add(r3, r2)), make(sub(r3, r2))};
}

bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& b) {
  for (const Plane& p : planes) {
    Vector3 e = b.extents;
    // The box's reach along the normal: extents (1, 2, 3) and normal (0, 1, 0) give 2. A centre
    // 1.5 behind the plane still counts as inside, one 2.5 behind does not.
    float r = e.x * std::fabs(p.normal.x) + e.y * std::fabs(p.normal.y) + e.z * std::fabs(p.normal.z);
    if (p.GetDistanceToPoint(b.center) + r < 0) return false;
  }
  // Means only that no single plane excludes the box; one near a frustum corner can pass while
  // lying outside.
  return true;
}
}  // namespace GeometryUtility
