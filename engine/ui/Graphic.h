#pragma once
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/detail/GpuContext.h"
#include "engine/scene/Behaviour.h"

class Material;
class RectTransform;
class Texture2D;

// Geometry of one graphic in its rectangle's local units, before the canvas places it.
struct UiGeometry {
  std::vector<GpuVertex> vertices;
  std::vector<uint32_t> indices;
  Texture2D* texture = nullptr;
  bool sdfText = false;
  void AddQuad(const Rect& r, Color c, const Rect& uv = Rect(0, 0, 1, 1));
};

// Something drawn on a canvas: a tint, an optional material and whether the pointer can hit it.
class Graphic : public Behaviour {
  CO_OBJECT(Graphic, Behaviour)
 public:
  Color color() const { return _color; }
  void SetColor(Color c) { _color = c; }
  float alpha() const { return _color.a; }
  void SetAlpha(float a) { _color.a = a; }
  bool raycastTarget = true;
  // Overrides the canvas's default material (its colour multiplies the graphic's).
  std::shared_ptr<Material> material;
  // The selectable's transition tint, multiplied with the colour.
  Color transitionTint = Color::white;

  RectTransform* rectTransform() const;
  // Appends this graphic's geometry (tint applied) in local units.
  virtual void Populate(UiGeometry& out, Color tint) const;
  // The material it draws with; none means the canvas's default.
  virtual Material* DrawMaterial() const { return material.get(); }

  void Fields(FieldVisitor& v) override;

 protected:
  void Awake() override;

 private:
  Color _color = Color::white;
};
