#pragma once
#include "engine/math/Matrix4x4.h"
#include "engine/render/Renderer.h"

// Draws the MeshFilter's mesh on its object, one material per sub-mesh.
class MeshRenderer : public Renderer {
  CO_OBJECT(MeshRenderer, Renderer)
 public:
  Bounds bounds() const override;
  void CollectDraws(DrawList& out, const Camera& camera) override;
};

// World bounds of local bounds under a matrix.
Bounds TransformBounds(const Bounds& local, const Matrix4x4& m);
