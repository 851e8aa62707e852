#pragma once
#include <vector>

#include "engine/physics/Collider.h"

// A triangle mesh. Concave meshes are for static geometry (and kinematic bodies); a convex mesh
// (its hull) may move on a dynamic body.
class MeshCollider : public Collider {
  CO_OBJECT(MeshCollider, Collider)
 public:
  // Triangles as index triples into `vertices`; a bad index or a count not a multiple of three is
  // refused with a message and changes nothing.
  bool SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
  const std::vector<Vector3>& vertices() const { return _vertices; }
  const std::vector<int>& triangles() const { return _triangles; }
  bool convex() const { return _convex; }
  void SetConvex(bool convex);

  std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const override;
  Vector3 ShapeCenter() const override { return Vector3::zero; }
  // Nearest point of the mesh's bounding box (meshes have no analytic answer).
  Vector3 ClosestPointLocal(Vector3 local, Vector3 scale) const override;

 private:
  std::vector<Vector3> _vertices;
  std::vector<int> _triangles;
  bool _convex = false;
};
