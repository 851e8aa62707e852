#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/TypeInfo.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// Geometry built in code: vertices with optional normals, colours and uvs, and triangle lists
// (one per sub-mesh). Shared through std::shared_ptr; the GPU copy follows changes lazily.
struct GpuVertex;

class Mesh : public Object, public std::enable_shared_from_this<Mesh> {
  CO_OBJECT(Mesh, Object)
 public:
  Mesh();
  ~Mesh() override;

  const std::vector<Vector3>& vertices() const { return _vertices; }
  const std::vector<Vector3>& normals() const { return _normals; }
  const std::vector<Color>& colors() const { return _colors; }
  const std::vector<Vector2>& uv() const { return _uv; }
  void SetVertices(std::vector<Vector3> v);
  void SetNormals(std::vector<Vector3> n);
  void SetColors(std::vector<Color> c);
  void SetUVs(std::vector<Vector2> uv);
  // New positions and normals for the same vertices, every frame if need be (cloth): the arrays and
  // the GPU buffers are kept and only the vertex data is sent again. Another count sets them anew.
  void UpdateVertices(const std::vector<Vector3>& vertices, const std::vector<Vector3>& normals);

  int vertexCount() const { return static_cast<int>(_vertices.size()); }
  int subMeshCount() const { return static_cast<int>(_subMeshes.size()); }
  void SetSubMeshCount(int count);
  // All triangles of every sub-mesh, in order.
  std::vector<int> triangles() const;
  // Set the vertices first: a triangle with an index outside them is dropped.
  void SetTriangles(std::vector<int> indices, int subMesh = 0);
  const std::vector<int>& GetTriangles(int subMesh) const;

  const Bounds& bounds() const { return _bounds; }
  void RecalculateBounds();
  // Area-weighted vertex normals from the triangles.
  void RecalculateNormals();
  void Clear();

  // A deep copy (a renderer's own mesh).
  std::shared_ptr<Mesh> Clone() const;

  // Render layer: the GPU copy, uploaded on first use after a change. Zero without GL.
  unsigned GpuVertexArray();
  int GpuIndexOffset(int subMesh) const;
  int GpuIndexCount(int subMesh) const;

 private:
  void ReleaseGpu();
  void FillStaging();
  std::vector<Vector3> _vertices;
  std::vector<Vector3> _normals;
  std::vector<Color> _colors;
  std::vector<Vector2> _uv;
  std::vector<std::vector<int>> _subMeshes;
  Bounds _bounds;
  bool _dirty = true;
  bool _verticesDirty = false;  // only the vertex data changed
  bool _dynamic = false;        // updated often: its vertex buffer is a dynamic one
  std::vector<GpuVertex> _staging;
  unsigned _vao = 0, _vbo = 0, _ebo = 0;
  uint64_t _gpuGeneration = 0;
  std::vector<int> _gpuOffsets;
};
