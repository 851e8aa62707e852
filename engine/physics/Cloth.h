#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ClothSettings.h"
#include "engine/scene/Behaviour.h"

class Mesh;
struct ClothRecord;

// A sheet of cloth carried by its object: a grid of `columns` x `rows` vertices, `size` wide and
// long, hanging from the object's origin down its -y axis in its x-y plane. Vertex i is row i /
// columns (from the top edge), column i % columns. Each vertex's skinned position is its rest
// position carried by the object (so by the bone the object sits on); its coefficient says how far
// the simulation may take it from there. Simulated each physics step as a soft body without
// collisions; the grid goes into the MeshFilter on the object, so its renderer draws the sheet. The
// mesh holds the sheet twice, a hair apart, facing either way: each side is lit as it faces.
class Cloth : public Behaviour {
  CO_OBJECT(Cloth, Behaviour)
 public:
  Cloth();
  ~Cloth() override;
  void Fields(FieldVisitor& v) override;

  int columns() const { return _columns; }
  int rows() const { return _rows; }
  Vector2 size() const { return _size; }
  // A new grid at rest on the skin; its coefficients start free. At least 2 x 2.
  void SetGrid(int columns, int rows, Vector2 size);

  const std::vector<ClothSkinningCoefficient>& coefficients() const { return _s.coefficients; }
  // Needs one coefficient per vertex; another count is refused and logged.
  void SetCoefficients(std::vector<ClothSkinningCoefficient> coefficients);

  float damping() const { return _s.damping; }
  void SetDamping(float damping);
  float stretchingStiffness() const { return _s.stretchingStiffness; }
  void SetStretchingStiffness(float k);
  float bendingStiffness() const { return _s.bendingStiffness; }
  void SetBendingStiffness(float k);
  bool useGravity() const { return _s.useGravity; }
  void SetUseGravity(bool on) { _s.useGravity = on; }

  // Where the vertices are, in the object's space: simulated while the cloth is in the world, the
  // rest grid otherwise.
  const std::vector<Vector3>& vertices() const;
  // The mesh that shows the sheet: vertex i's front side is vertex i, its back side vertex i plus
  // the vertex count.
  std::shared_ptr<Mesh> mesh() const { return _mesh; }

  void LateUpdate() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void BuildGrid();
  void ShowMesh();
  void FillMesh(const std::vector<Vector3>& vertices, const std::vector<Vector3>& normals);

  int _columns = 2;
  int _rows = 2;
  Vector2 _size{1, 1};
  ClothSettings _s;
  std::shared_ptr<Mesh> _mesh;
  std::vector<Vector3> _meshVertices, _meshNormals;  // both sides, refilled each frame
  ClothRecord* _record = nullptr;                    // the world's, from the first enable on
  uint64_t _shownStep = 0;
};
