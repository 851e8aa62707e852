#pragma once
#include <memory>

#include "engine/scene/Component.h"

class Mesh;

// Holds the mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
  CO_OBJECT(MeshFilter, Component)
 public:
  std::shared_ptr<Mesh> sharedMesh() const { return _mesh; }
  void SetSharedMesh(std::shared_ptr<Mesh> m) {
    _mesh = std::move(m);
    _own = false;
  }
  // This filter's own copy (made from the shared mesh on first use).
  Mesh* mesh();
  void SetMesh(std::shared_ptr<Mesh> m) { SetSharedMesh(std::move(m)); }

  void Fields(FieldVisitor& v) override;

 private:
  std::shared_ptr<Mesh> _mesh;
  bool _own = false;
};
