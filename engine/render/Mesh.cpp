/*
 * Keeps geometry in CPU arrays and mirrors it into one vertex array, vertex buffer and index
 * buffer when GpuVertexArray is called. Setters change the arrays and raise a flag: _dirty leads
 * to a full upload, _verticesDirty to a rewrite of the vertex buffer in place. The index offsets
 * and counts describe the last full upload, not the current CPU lists. Vertices must be set before
 * triangles, because SetTriangles filters against the current vertex count.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/render/detail/GL.h"
#include "engine/render/detail/GpuContext.h"

CO_REGISTER(Mesh, Object) {}

Mesh::Mesh() {
  SetName("Mesh");
  _subMeshes.resize(1);
}
Mesh::~Mesh() { ReleaseGpu(); }

void Mesh::SetVertices(std::vector<Vector3> v) {
  _vertices = std::move(v);
  RecalculateBounds();
  _dirty = true;
}
void Mesh::SetNormals(std::vector<Vector3> n) {
  _normals = std::move(n);
  _dirty = true;
}
void Mesh::SetColors(std::vector<Color> c) {
  _colors = std::move(c);
  _dirty = true;
}
void Mesh::SetUVs(std::vector<Vector2> uv) {
  _uv = std::move(uv);
  _dirty = true;
}

void Mesh::UpdateVertices(const std::vector<Vector3>& vertices, const std::vector<Vector3>& normals) {
  // glBufferSubData cannot resize a buffer, so the in-place path needs an unchanged vertex count
  // and one normal per vertex.
  if (vertices.size() != _vertices.size() || normals.size() != vertices.size()) {
    SetVertices(vertices);
    SetNormals(normals);
    return;
  }
  _vertices.assign(vertices.begin(), vertices.end());
  _normals.assign(normals.begin(), normals.end());
  RecalculateBounds();
  // _dirty is left alone: if a full upload is already pending, it takes these vertices along and
  // clears both flags.
  _verticesDirty = true;
  _dynamic = true;
}

void Mesh::SetSubMeshCount(int count) {
  _subMeshes.resize(static_cast<size_t>(std::max(count, 0)));
  _dirty = true;
}

std::vector<int> Mesh::triangles() const {
  std::vector<int> all;
  for (auto& s : _subMeshes) all.insert(all.end(), s.begin(), s.end());
  return all;
}

void Mesh::SetTriangles(std::vector<int> indices, int subMesh) {
  if (subMesh < 0) return;
  if (subMesh >= subMeshCount()) _subMeshes.resize(static_cast<size_t>(subMesh) + 1);
  // An index past the vertices would read outside the GPU buffer: drop the whole triangle.
  std::vector<int> kept;
  kept.reserve(indices.size());
  const int n = vertexCount();
  // Indices left over after the last whole triple are ignored: 7 indices give two triangles at
  // most.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    int a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
    kept.insert(kept.end(), {a, b, c});
  }
  _subMeshes[static_cast<size_t>(subMesh)] = std::move(kept);
  _dirty = true;
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
  // The result is a reference, so an out-of-range sub-mesh needs an empty list that outlives the
  // call.
  static const std::vector<int> none;
  if (subMesh < 0 || subMesh >= subMeshCount()) return none;
  return _subMeshes[static_cast<size_t>(subMesh)];
}

void Mesh::RecalculateBounds() {
  if (_vertices.empty()) {
    _bounds = Bounds();
    return;
  }
  // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
  Vector3 mn = _vertices[0], mx = _vertices[0];
  for (auto& v : _vertices) {
    mn = Vector3::Min(mn, v);
    mx = Vector3::Max(mx, v);
  }
  _bounds.SetMinMax(mn, mx);
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> n(_vertices.size(), Vector3::zero);
  for (auto& s : _subMeshes)
    for (size_t i = 0; i + 2 < s.size(); i += 3) {
      Vector3 a = _vertices[s[i]], b = _vertices[s[i + 1]], c = _vertices[s[i + 2]];
      // The cross product is left unnormalised because its length is twice the triangle's area,
      // which supplies the weighting: legs of 2 and 2 at a right angle give length 4.
      Vector3 f = Vector3::Cross(b - a, c - a);
      n[s[i]] += f;
      n[s[i + 1]] += f;
      n[s[i + 2]] += f;
    }
  for (auto& v : n) v = v.normalized();
  _normals = std::move(n);
  _dirty = true;
}

void Mesh::Clear() {
  _vertices.clear();
  _normals.clear();
  _colors.clear();
  _uv.clear();
  _subMeshes.assign(1, {});
  _bounds = Bounds();
  _dirty = true;
}

std::shared_ptr<Mesh> Mesh::Clone() const {
  // GPU handles stay behind, as two meshes must not delete the same buffers. The copy starts out
  // dirty and uploads its own.
  auto m = std::make_shared<Mesh>();
  m->SetName(name());
  m->_vertices = _vertices;
  m->_normals = _normals;
  m->_colors = _colors;
  m->_uv = _uv;
  m->_subMeshes = _subMeshes;
  m->_bounds = _bounds;
  return m;
}

void Mesh::ReleaseGpu() {
  // Handles from an earlier context mean nothing in the current one and could name other objects
  // there, so they are only forgotten.
  if (_vao && GpuContext::IsCurrent(_gpuGeneration)) {
    glDeleteVertexArrays(1, &_vao);
    glDeleteBuffers(1, &_vbo);
    glDeleteBuffers(1, &_ebo);
  }
  _vao = _vbo = _ebo = 0;
}

void Mesh::FillStaging() {
  _staging.resize(_vertices.size());
  for (size_t i = 0; i < _vertices.size(); i++) {
    GpuVertex& g = _staging[i];
    g.position = _vertices[i];
    // Optional arrays may be shorter than the vertices; the gaps get a zero normal, white or a
    // zero uv.
    g.normal = i < _normals.size() ? _normals[i] : Vector3::zero;
    g.color = i < _colors.size() ? _colors[i] : Color::white;
    g.uv = i < _uv.size() ? _uv[i] : Vector2(0, 0);
  }
}

unsigned Mesh::GpuVertexArray() {
  if (!GpuContext::Available()) return 0;
  if (_vao && !GpuContext::IsCurrent(_gpuGeneration)) _vao = _vbo = _ebo = 0;  // context was remade
  if (!_dirty && _vao && _verticesDirty) {
    FillStaging();
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(_staging.size() * sizeof(GpuVertex)), _staging.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    _verticesDirty = false;
  }
  if (!_dirty && _vao) return _vao;
  if (!_vao) {
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glGenBuffers(1, &_ebo);
    _gpuGeneration = GpuContext::Generation();
  }
  FillStaging();
  std::vector<uint32_t> idx;
  _gpuOffsets.clear();
  for (auto& s : _subMeshes) {
    // Offsets count indices, not bytes. Sub-meshes of 6 and 3 indices give 0, 6, 9; the closing
    // entry lets GpuIndexCount find the last count as 9 - 6 = 3.
    _gpuOffsets.push_back(static_cast<int>(idx.size()));
    idx.insert(idx.end(), s.begin(), s.end());
  }
  _gpuOffsets.push_back(static_cast<int>(idx.size()));
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_staging.size() * sizeof(GpuVertex)), _staging.data(),
               _dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
  // The vertex array records this binding, so it must be made while _vao is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ebo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)), idx.data(),
               GL_STATIC_DRAW);
  GpuContext::SetVertexLayout();
  glBindVertexArray(0);
  // A dynamic mesh keeps its staging memory for the next update; others give it back.
  if (!_dynamic) _staging = {};
  _dirty = false;
  _verticesDirty = false;
  return _vao;
}

int Mesh::GpuIndexOffset(int subMesh) const {
  return subMesh >= 0 && subMesh + 1 < static_cast<int>(_gpuOffsets.size()) ? _gpuOffsets[subMesh] : 0;
}
int Mesh::GpuIndexCount(int subMesh) const {
  if (subMesh < 0 || subMesh + 1 >= static_cast<int>(_gpuOffsets.size())) return 0;
  return _gpuOffsets[subMesh + 1] - _gpuOffsets[subMesh];
}
