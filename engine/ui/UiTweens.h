#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/time/Tween.h"

class CanvasGroup;
class Graphic;
class RectTransform;

// Tweens of interface properties; each ends silently with its element. SetUpdate(true) runs
// them on unscaled time (menus over a paused game).
namespace UiTweens {
TweenPtr AnchorPos(RectTransform* rt, Vector2 end, float duration);
TweenPtr Scale(RectTransform* rt, float end, float duration);
// A scale on game time that lasts `realSeconds` at any steady time scale; on unscaled time while
// the game stands still.
TweenPtr ScaleOverRealTime(RectTransform* rt, float end, float realSeconds);
TweenPtr Fade(Graphic* g, float endAlpha, float duration);
TweenPtr Fade(CanvasGroup* group, float endAlpha, float duration);
TweenPtr Color(Graphic* g, ::Color end, float duration);
}  // namespace UiTweens
