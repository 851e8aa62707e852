/*
 * Stores a checked triangle mesh and turns it into a Bullet shape on request, either a convex hull
 * or a triangle tree. Setters only replace the data and call ShapeChanged(). Scale is baked into
 * the shape's points, so a new scale needs a new shape.
 */
#include "engine/physics/MeshCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletConvert.h"

CO_REGISTER(MeshCollider, Collider) {}

namespace {
// The triangle data must outlive the shape that points at it: the shape owns it.
struct MeshHolder {
  std::unique_ptr<btTriangleMesh> mesh;
};
// MeshHolder must stay the first base: it is built before the Bullet shape, whose constructor
// reads the mesh, and destroyed after it.
struct OwningMeshShape : MeshHolder, btBvhTriangleMeshShape {
  explicit OwningMeshShape(std::unique_ptr<btTriangleMesh> m)
      : MeshHolder{std::move(m)}, btBvhTriangleMeshShape(mesh.get(), true) {}
};
}  // namespace

bool MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
  if (triangles.size() % 3 != 0) {
    Debug::LogError("physics: mesh triangle list must hold whole triangles", this);
    return false;
  }
  // All indices are checked before anything is moved in, so a refusal leaves the old mesh intact
  // and BuildShape() can index without checks.
  for (int i : triangles)
    if (i < 0 || static_cast<size_t>(i) >= vertices.size()) {
      Debug::LogError("physics: mesh triangle index out of range: " + std::to_string(i), this);
      return false;
    }
  _vertices = std::move(vertices);
  _triangles = std::move(triangles);
  ShapeChanged();
  return true;
}

void MeshCollider::SetConvex(bool convex) {
  _convex = convex;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(Vector3 scale) const {
  // A trigger counts as having no body here, so it keeps its concave mesh even on a moving one.
  Rigidbody* rb = isTrigger() ? nullptr : attachedRigidbody();
  bool convex = _convex;
  if (!convex && rb && !rb->isKinematic()) {
    Debug::LogWarning("physics: concave mesh on a moving body: using its convex hull", this);
    convex = true;
  }
  if (_triangles.empty()) {
    // Nothing to collide with: a point-sized hull keeps the collider valid.
    return std::make_unique<btConvexHullShape>();
  }
  if (convex) {
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds update for each point; the single recalcLocalAabb()
    // afterwards is therefore required.
    for (const Vector3& v : _vertices) hull->addPoint(ToBt(Vector3::Scale(v, scale)), false);
    hull->recalcLocalAabb();
    hull->setMargin(0.01f);
    return hull;
  }
  auto mesh = std::make_unique<btTriangleMesh>();
  for (size_t i = 0; i + 2 < _triangles.size(); i += 3)
    mesh->addTriangle(ToBt(Vector3::Scale(_vertices[_triangles[i]], scale)),
                      ToBt(Vector3::Scale(_vertices[_triangles[i + 1]], scale)),
                      ToBt(Vector3::Scale(_vertices[_triangles[i + 2]], scale)));
  return std::make_unique<OwningMeshShape>(std::move(mesh));
}

Vector3 MeshCollider::ClosestPointLocal(Vector3 local, Vector3 scale) const {
  if (_vertices.empty()) return local;
  // Minimum and maximum are taken after scaling, so a negative scale still gives the ordered
  // bounds that clamp needs. With x from -1 to 1 and scale 2 the box spans -2 to 2, and a local x
  // of 5 becomes 2. A point inside the box comes back unchanged.
  Vector3 mn = Vector3::Scale(_vertices[0], scale), mx = mn;
  for (const Vector3& v : _vertices) {
    mn = Vector3::Min(mn, Vector3::Scale(v, scale));
    mx = Vector3::Max(mx, Vector3::Scale(v, scale));
  }
  return Vector3(std::clamp(local.x, mn.x, mx.x), std::clamp(local.y, mn.y, mx.y), std::clamp(local.z, mn.z, mx.z));
}
