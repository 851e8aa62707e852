/*
 * Builds tweens from a getter and a setter that reach the element through a captured Ref. Both
 * test the Ref on each call, so a tween that outlives its element reads a default and writes
 * nothing. The element is also set as the tween's target.
 */
#include "engine/ui/UiTweens.h"

#include "engine/base/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace UiTweens {
TweenPtr AnchorPos(RectTransform* rt, Vector2 end, float duration) {
  Ref<RectTransform> r(rt);
  return Tweens::To([r] { return r ? r->anchoredPosition() : Vector2(); },
                    [r](const Vector2& v) {
                      if (r) r->SetAnchoredPosition(v);
                    },
                    end, duration)
      ->SetTarget(rt);
}
TweenPtr Scale(RectTransform* rt, float end, float duration) {
  return Tweens::Scale(rt->transform(), end, duration)->SetTarget(rt);
}

TweenPtr ScaleOverRealTime(RectTransform* rt, float end, float realSeconds) {
  const float scale = Time::timeScale();
  // Game time runs at the scale, so at 0.5 a wish for 2 real seconds becomes 1 game second, which
  // takes 2 to pass. The scale is read once, here; a later change alters the real length.
  return scale > 0 ? Scale(rt, end, scale * realSeconds) : Scale(rt, end, realSeconds)->SetUpdate(true);
}
TweenPtr Fade(Graphic* g, float endAlpha, float duration) {
  Ref<Graphic> r(g);
  return Tweens::To([r] { return r ? r->alpha() : 0.0f; },
                    [r](const float& a) {
                      if (r) r->SetAlpha(a);
                    },
                    endAlpha, duration)
      ->SetTarget(g);
}
TweenPtr Fade(CanvasGroup* group, float endAlpha, float duration) {
  Ref<CanvasGroup> r(group);
  return Tweens::To([r] { return r ? r->alpha : 0.0f; },
                    [r](const float& a) {
                      if (r) r->alpha = a;
                    },
                    endAlpha, duration)
      ->SetTarget(group);
}
// Inside this namespace Color names this function, so the type needs the leading colons.
TweenPtr Color(Graphic* g, ::Color end, float duration) {
  Ref<Graphic> r(g);
  return Tweens::To([r] { return r ? r->color() : ::Color(); },
                    [r](const ::Color& c) {
                      if (r) r->SetColor(c);
                    },
                    end, duration)
      ->SetTarget(g);
}
}  // namespace UiTweens
