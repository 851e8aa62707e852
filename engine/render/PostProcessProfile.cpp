/*
 * Blends profiles into running settings and reports when the result would change nothing. Blend
 * moves each value part of the way toward the profile, so the order of calls matters: from 0 at
 * weight 0.5, exposures of 2 then 0 give 0.5, while 0 then 2 give 1.
 */
#include "engine/render/PostProcessProfile.h"

#include <algorithm>
#include <cmath>

#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"

CO_REGISTER(PostProcessProfile, ScriptableObject) {}

void PostProcessProfile::Fields(FieldVisitor& v) {
  ScriptableObject::Fields(v);
  v.Field("exposure", exposure);
  v.Field("contrast", contrast);
  v.Field("saturation", saturation);
  v.Field("colorFilter", colorFilter);
  v.Field("vignette", vignette);
  v.Field("hasMotionBlur", hasMotionBlur);
  v.Field("motionBlurEnabled", motionBlurEnabled);
  v.Field("motionBlurShutter", motionBlurShutter);
}

void PostProcessSettings::Blend(const PostProcessProfile& p, float weight) {
  const float w = std::clamp(weight, 0.0f, 1.0f);
  if (w <= 0.0f) return;
  exposure = Mathf::Lerp(exposure, p.exposure, w);
  contrast = Mathf::Lerp(contrast, p.contrast, w);
  saturation = Mathf::Lerp(saturation, p.saturation, w);
  colorFilter = Color::Lerp(colorFilter, p.colorFilter, w);
  vignette = Mathf::Lerp(vignette, p.vignette, w);
  // A profile without a blur, or with it switched off, blends toward none.
  const float blur = p.hasMotionBlur && p.motionBlurEnabled ? p.motionBlurShutter : 0.0f;
  motionBlur = Mathf::Lerp(motionBlur, blur, w);
}

// The tolerance accepts values that have blended back to almost neutral. A neutral colorFilter is
// white, so its channels are measured from 1; alpha is not looked at.
bool PostProcessSettings::IsNeutral() const {
  constexpr float e = 1e-4f;
  return std::fabs(exposure) < e && std::fabs(contrast) < e && std::fabs(saturation) < e &&
         std::fabs(colorFilter.r - 1.0f) < e && std::fabs(colorFilter.g - 1.0f) < e &&
         std::fabs(colorFilter.b - 1.0f) < e && vignette < e && motionBlur < e;
}
