#pragma once
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class Mesh;

// Builds a box with rounded edges for the mesh filter beside it. The rounding keeps its world radius
// whatever the object's scale, so stretched props keep the same soft edges. A build happens only when
// asked (by the mesh tool or an editor), never while the game runs.
class BevelCube : public Behaviour {
  CO_OBJECT(BevelCube, Behaviour)
 public:
  // The 24-vertex box of half-size 0.5, four vertices a face so each face has its own normal.
  static std::shared_ptr<Mesh> GenerateCubeMesh();
  // The rounded box for an object of local scale `scale`: it spans +-0.5 locally and its edges have
  // the radius bevel / 2 in world units.
  static std::shared_ptr<Mesh> GenerateBeveledCubeMesh(float bevel, int subdivisions, Vector3 scale);

  // What a typed-in value becomes: whole subdivisions from 1 to 20, no negative bevel.
  static void ValidateValues(float& bevel, int& subdivisions);
  // A value was typed in: clamp it, then build.
  void OnValidate();
  // Puts a new mesh on the object's mesh filter (none: nothing happens).
  void Build();

  float Bevel() const { return _bevel; }
  int Subdivisions() const { return _subdivisions; }
  void SetBevel(float bevel) { _bevel = bevel; }
  void SetSubdivisions(int subdivisions) { _subdivisions = subdivisions; }

  void Fields(FieldVisitor& v) override;

 private:
  float _bevel = 0.25f;
  int _subdivisions = 3;
};
