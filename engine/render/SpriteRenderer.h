#pragma once
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"

class Texture2D;

// A flat tinted picture (or a plain colour without one) of `size` world units, centred on its
// object and facing -z, drawn in the transparent pass.
class SpriteRenderer : public Renderer {
  CO_OBJECT(SpriteRenderer, Renderer)
 public:
  SpriteRenderer();
  Color color() const { return _color; }
  void SetColor(Color c) { _color = c; }
  Vector2 size() const { return _size; }
  void SetSize(Vector2 s) { _size = s; }
  std::shared_ptr<Texture2D> sprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Texture2D> t) { _sprite = std::move(t); }
  bool flipX = false;
  bool flipY = false;

  void Fields(FieldVisitor& v) override;
  Bounds bounds() const override;
  void CollectDraws(DrawList& out, const Camera& camera) override;

 private:
  Color _color = Color::white;
  Vector2 _size{1, 1};
  std::shared_ptr<Texture2D> _sprite;
};
