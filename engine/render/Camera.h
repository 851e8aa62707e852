#pragma once
#include <array>
#include <optional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A view of the scene along its object's forward axis. Screen points are pixels from the bottom
// left of its target with z the distance in front of the camera; viewport points run 0..1.
class Camera : public Behaviour {
  CO_OBJECT(Camera, Behaviour)
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the visible height
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;  // cameras draw in rising depth order
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
  int cullingMask = -1;              // layers drawn
  Rect rect{0, 0, 1, 1};             // normalised viewport on the target
  Ref<RenderTexture> targetTexture;  // absent draws to the screen

  // Width over height of the pixel rectangle unless set.
  float aspect() const;
  void SetAspect(float a) { _aspect = a; }
  void ResetAspect() { _aspect.reset(); }

  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;

  Matrix4x4 worldToCameraMatrix() const;  // right-handed camera space, looking down -z
  Matrix4x4 projectionMatrix() const;
  Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }

  Vector3 WorldToScreenPoint(Vector3 p) const;
  Vector3 ScreenToWorldPoint(Vector3 p) const;
  Vector3 WorldToViewportPoint(Vector3 p) const;
  Vector3 ViewportToWorldPoint(Vector3 p) const;
  Vector3 ScreenToViewportPoint(Vector3 p) const;
  Vector3 ViewportToScreenPoint(Vector3 p) const;
  // From the near plane through the point.
  Ray ScreenPointToRay(Vector3 p) const;
  Ray ViewportPointToRay(Vector3 p) const;

  // Planes facing inward: left, right, bottom, top, near, far.
  std::array<Plane, 6> CalculateFrustumPlanes() const;

  void Fields(FieldVisitor& v) override;

  // Draws this camera now into its target (or the screen target).
  void Render();

  // The first enabled camera tagged "MainCamera", or nullptr.
  static Camera* main();
  // Enabled cameras on active objects, in enable order.
  static const std::vector<Camera*>& allCameras();
  static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

 public:
  ~Camera() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::optional<float> _aspect;
};

// Frustum planes of a camera (inward normals: left, right, bottom, top, near, far).
namespace GeometryUtility {
std::array<Plane, 6> CalculateFrustumPlanes(const Camera& camera);
std::array<Plane, 6> CalculateFrustumPlanes(const Matrix4x4& worldToProjection);
bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds);
}  // namespace GeometryUtility
