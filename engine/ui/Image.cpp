/*
 * Draws a sprite as one quad, cut off on the right when the image is filled.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FieldVisitor.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/SharedAsset.h"
#include "engine/ui/RectTransform.h"

CO_ENUM_NAMES(ImageType, {ImageType::Simple, "Simple"}, {ImageType::Filled, "Filled"});
CO_REGISTER(Image, Graphic) {}

void Image::Populate(UiGeometry& out, Color tint) const {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  Rect uv(0, 0, 1, 1);
  if (type == ImageType::Filled) {
    // A fill that is not finite counts as 0, which leaves a quad without width that AddQuad drops.
    float f = std::isfinite(fillAmount) ? std::clamp(fillAmount, 0.0f, 1.0f) : 0.0f;
    r.width *= f;
    // Cut by the same fraction as the width, so the picture is cropped and not squeezed.
    uv.width = f;
  }
  out.texture = _sprite.get();
  out.AddQuad(r, tint, uv);
}

void Image::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  Texture2D* t = _sprite.get();
  v.Field("sprite", t);
  if (t != _sprite.get()) _sprite = SharedAsset(t);
  v.Field("type", type);
  v.Field("fillAmount", fillAmount);
}
