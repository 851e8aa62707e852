#pragma once
#include <memory>

#include "engine/ui/Graphic.h"

enum class ImageType { Simple, Filled };

// A picture (or a flat colour without one) filling its rectangle; a filled image shows the left
// `fillAmount` of it (bars and timers).
class Image : public Graphic {
  CO_OBJECT(Image, Graphic)
 public:
  std::shared_ptr<Texture2D> sprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Texture2D> t) { _sprite = std::move(t); }
  ImageType type = ImageType::Simple;
  float fillAmount = 1.0f;

  void Populate(UiGeometry& out, Color tint) const override;
  void Fields(FieldVisitor& v) override;

 private:
  std::shared_ptr<Texture2D> _sprite;
};
