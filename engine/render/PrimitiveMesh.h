#pragma once
#include "engine/math/Color.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Component.h"

// Lets a scene or template file place a built-in mesh with a flat colour: on creation it adds the
// mesh filter and renderer that code would add through Primitives::Create.
class PrimitiveMesh : public Component {
  CO_OBJECT(PrimitiveMesh, Component)
 public:
  PrimitiveType shape = PrimitiveType::Cube;
  Color color = Color::white;
  bool lit = true;
  Color emission = Color::black;
  // The colour goes into the mesh's vertex colours and the material stays white, so the renderer
  // can take a material shared with others (a character's faction set) and keep its own colour.
  bool vertexColor = false;

  void Fields(FieldVisitor& v) override;

 protected:
  void Awake() override;
};
