#include "engine/render/MeshFilter.h"

#include "engine/render/Mesh.h"

CO_REGISTER(MeshFilter, Component) {}

Mesh* MeshFilter::mesh() {
  if (!_own) {
    _mesh = _mesh ? _mesh->Clone() : std::make_shared<Mesh>();
    _own = true;
  }
  return _mesh.get();
}
