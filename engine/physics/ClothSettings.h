#pragma once
#include <limits>
#include <vector>

#include "engine/math/Vector3.h"

class FieldVisitor;

// How far one cloth vertex may stray from where its object carries it (its skinned position).
struct ClothSkinningCoefficient {
  // 0 (or less) pins the vertex to the skin; the default leaves it free.
  float maxDistance = std::numeric_limits<float>::max();
  void Fields(FieldVisitor& v);
};

// What a Cloth was given: the world reads these and never writes them.
struct ClothSettings {
  // The rest sheet in the object's space, and its triangles.
  std::vector<Vector3> restVertices;
  std::vector<int> triangles;
  // One per vertex.
  std::vector<ClothSkinningCoefficient> coefficients;
  // Velocity lost per second, as v / (1 + damping dt), like a body's drag.
  float damping = 0.0f;
  // 0..1: how hard the sheet keeps its edges' lengths, and its shape across two edges.
  float stretchingStiffness = 1.0f;
  float bendingStiffness = 0.5f;
  bool useGravity = true;
};
