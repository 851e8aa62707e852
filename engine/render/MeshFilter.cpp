/*
 * Clones the shared mesh on first access through mesh(), and replaces the held mesh when a field
 * visitor hands back a different pointer.
 */
#include "engine/render/MeshFilter.h"

#include "engine/base/FieldVisitor.h"
#include "engine/render/Mesh.h"
#include "engine/render/detail/SharedAsset.h"

CO_REGISTER(MeshFilter, Component) {}

Mesh* MeshFilter::mesh() {
  if (!_own) {
    _mesh = _mesh ? _mesh->Clone() : std::make_shared<Mesh>();
    _own = true;
  }
  return _mesh.get();
}

void MeshFilter::Fields(FieldVisitor& v) {
  Component::Fields(v);
  Mesh* m = _mesh.get();
  v.Field("mesh", m);
  if (m != _mesh.get()) SetSharedMesh(SharedAsset(m));
}
