/*
 * Simulates a rectangular sheet and shows it as a two-sided mesh. BuildGrid derives the rest
 * vertices, triangles and mesh from columns, rows and size; OnEnable registers a record that
 * points at the settings in _s. The physics world fills that record's vertices and normals, and
 * LateUpdate copies them into the mesh when the step count has changed. Awake must build the grid
 * before the record's results can be drawn, because FillMesh checks sizes against it.
 */
#include "engine/physics/Cloth.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/detail/PhysicsRecords.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"

CO_REGISTER(Cloth, Behaviour) {}

void ClothSkinningCoefficient::Fields(FieldVisitor& v) { v.Field("maxDistance", maxDistance); }

namespace {
// NaN and infinity become 1, since clamp would let a NaN through.
float Unit(float k) { return std::isfinite(k) ? std::clamp(k, 0.0f, 1.0f) : 1.0f; }
// Half the gap between the two sides: enough that the depth test always tells them apart.
constexpr float kHalfThickness = 0.001f;
}  // namespace

Cloth::Cloth() = default;

Cloth::~Cloth() {
  // Existing() can return null, in which case there is no world to release the record from.
  if (_record)
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Destroy(_record);
}

void Cloth::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Field("columns", _columns);
  v.Field("rows", _rows);
  v.Field("size", _size);
  v.Field("coefficients", _s.coefficients);
  v.Field("damping", _s.damping, NumberRange::AtLeast(0));
  v.Field("stretchingStiffness", _s.stretchingStiffness, NumberRange::Between(0, 1));
  v.Field("bendingStiffness", _s.bendingStiffness, NumberRange::Between(0, 1));
  v.Field("useGravity", _s.useGravity);
}

void Cloth::Awake() {
  // Fields writes straight into _s, so the values pass through the setters here to get their range
  // checks.
  SetDamping(_s.damping);
  SetStretchingStiffness(_s.stretchingStiffness);
  SetBendingStiffness(_s.bendingStiffness);
  BuildGrid();
}

void Cloth::OnEnable() {
  PhysicsWorld& w = PhysicsWorld::Get();
  // The record is made once and reused on later enables. It holds the address of _s, so later
  // edits to the settings are made in the same object.
  if (!_record) _record = w.Create(this, &_s);
  w.Add(_record);
  _shownStep = 0;
}

void Cloth::OnDisable() {
  // Removes the record from the world but keeps it for the next OnEnable; the destructor destroys
  // it.
  if (PhysicsWorld* w = PhysicsWorld::Existing(); w && _record) w->Remove(_record);
}

void Cloth::OnDestroy() { OnDisable(); }

void Cloth::SetGrid(int columns, int rows, Vector2 size) {
  _columns = columns;
  _rows = rows;
  _size = size;
  // Old coefficients belong to the old vertices. Emptying the list makes BuildGrid fill in
  // defaults without reporting a count mismatch.
  _s.coefficients.clear();
  BuildGrid();
  if (_record && _record->registered) PhysicsWorld::Get().Rebuild(_record);
}

void Cloth::BuildGrid() {
  // Two per side is the minimum because the spacing below divides by columns - 1 and rows - 1.
  if (_columns < 2 || _rows < 2) {
    Debug::LogWarning("physics: a cloth needs at least 2 x 2 vertices", this);
    _columns = std::max(_columns, 2);
    _rows = std::max(_rows, 2);
  }
  const size_t count = static_cast<size_t>(_columns) * static_cast<size_t>(_rows);
  std::vector<Vector3>& rest = _s.restVertices;
  std::vector<Vector2> uv;
  rest.clear();
  uv.reserve(2 * count);
  rest.reserve(count);
  for (int r = 0; r < _rows; r++)
    for (int c = 0; c < _columns; c++) {
      const float u = static_cast<float>(c) / static_cast<float>(_columns - 1);
      const float down = static_cast<float>(r) / static_cast<float>(_rows - 1);
      // The sheet is centred on x and hangs down from y = 0: 3 columns over width 2 lie at x = -1,
      // 0 and 1.
      rest.push_back({(u - 0.5f) * _size.x, -down * _size.y, 0});
      uv.push_back({u, 1 - down});
    }
  _s.triangles.clear();
  for (int r = 0; r + 1 < _rows; r++)
    for (int c = 0; c + 1 < _columns; c++) {
      const int i = r * _columns + c;
      // Two triangles per cell: with 3 columns the first cell gives (0,3,4) and (0,4,1).
      _s.triangles.insert(_s.triangles.end(), {i, i + _columns, i + _columns + 1, i, i + _columns + 1, i + 1});
    }
  if (_s.coefficients.size() != count) {
    if (!_s.coefficients.empty())
      Debug::LogError("physics: cloth has " + std::to_string(_s.coefficients.size()) + " coefficients for " +
                          std::to_string(count) + " vertices; all are free",
                      this);
    _s.coefficients.assign(count, ClothSkinningCoefficient{});
  }
  // The back side winds the other way round, so both sides face out.
  std::vector<int> triangles = _s.triangles;
  const int n = static_cast<int>(count);
  // Back vertices follow the front ones at offset n, and swapping the last two corners flips the
  // winding: (0,3,4) with n = 9 becomes (9,13,12).
  for (size_t t = 0; t + 2 < _s.triangles.size(); t += 3)
    triangles.insert(triangles.end(), {_s.triangles[t] + n, _s.triangles[t + 2] + n, _s.triangles[t + 1] + n});
  for (size_t i = 0; i < count; i++) uv.push_back(uv[i]);
  // Front and back need separate vertices because their normals are opposite.
  _meshVertices.assign(2 * count, Vector3::zero);
  _meshNormals.assign(2 * count, Vector3::zero);
  _mesh = std::make_shared<Mesh>();
  _mesh->SetName(gameObject()->name());
  _mesh->SetVertices(_meshVertices);
  _mesh->SetUVs(std::move(uv));
  _mesh->SetTriangles(std::move(triangles));
  // Shows the flat rest pose until simulated vertices arrive.
  FillMesh(rest, std::vector<Vector3>(count, Vector3::forward));
  ShowMesh();
}

void Cloth::FillMesh(const std::vector<Vector3>& vertices, const std::vector<Vector3>& normals) {
  const size_t n = vertices.size();
  // Input that does not match the current grid is ignored, leaving the mesh as it was.
  if (_meshVertices.size() != 2 * n || normals.size() != n) return;
  for (size_t i = 0; i < n; i++) {
    _meshVertices[i] = vertices[i] + normals[i] * kHalfThickness;
    _meshVertices[i + n] = vertices[i] - normals[i] * kHalfThickness;
    _meshNormals[i] = normals[i];
    _meshNormals[i + n] = -normals[i];
  }
  _mesh->UpdateVertices(_meshVertices, _meshNormals);
}

void Cloth::ShowMesh() {
  MeshFilter* filter = GetComponent<MeshFilter>();
  if (!filter) filter = gameObject()->AddComponent<MeshFilter>();
  // If another mesh has been put in the filter, the next drawn step puts the cloth's own back.
  if (filter->sharedMesh() == _mesh) return;
  // A primitive may carry its colour in its vertices: the sheet keeps it.
  if (std::shared_ptr<Mesh> old = filter->sharedMesh(); old && !old->colors().empty())
    _mesh->SetColors(std::vector<Color>(static_cast<size_t>(_mesh->vertexCount()), old->colors()[0]));
  filter->SetSharedMesh(_mesh);
}

void Cloth::SetCoefficients(std::vector<ClothSkinningCoefficient> coefficients) {
  // Needs exactly one coefficient per vertex; a wrong count leaves the old list in place.
  if (coefficients.size() != _s.restVertices.size()) {
    Debug::LogError("physics: cloth coefficients must number the vertices (" + std::to_string(_s.restVertices.size()) +
                        "), not " + std::to_string(coefficients.size()),
                    this);
    return;
  }
  _s.coefficients = std::move(coefficients);
  // Without a registered record the new values simply wait in _s.
  if (_record && _record->registered) PhysicsWorld::Get().MarkDirty(_record);
}

// Negative and non-finite values become 0.
void Cloth::SetDamping(float damping) { _s.damping = std::isfinite(damping) ? std::max(0.0f, damping) : 0.0f; }

void Cloth::SetStretchingStiffness(float k) {
  _s.stretchingStiffness = Unit(k);
  if (_record && _record->registered) PhysicsWorld::Get().MarkDirty(_record);
}

void Cloth::SetBendingStiffness(float k) {
  _s.bendingStiffness = Unit(k);
  if (_record && _record->registered) PhysicsWorld::Get().MarkDirty(_record);
}

const std::vector<Vector3>& Cloth::vertices() const {
  // Simulated positions once a body exists, the rest pose before that. The reference can name a
  // different vector after the body appears, so fetch it again rather than keeping it.
  return _record && _record->body ? _record->vertices : _s.restVertices;
}

void Cloth::LateUpdate() {
  // Several frames may pass between physics steps; an unchanged count means there is nothing new
  // to upload.
  if (!_record || !_record->body || _record->steps == _shownStep) return;
  _shownStep = _record->steps;
  ShowMesh();
  FillMesh(_record->vertices, _record->normals);
}
