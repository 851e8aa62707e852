/*
 * Mixes two profiles at progress t and writes the result into the scene. Each step is static and
 * keeps no state: it reads the two profiles and sets either the object it is given or the global
 * RenderSettings. Values are worked out from the two stored ends and not from what is on screen,
 * so the steps can run in any order and errors do not build up from frame to frame.
 * Post-processing, storm and rain are not mixed here; ColorsController reads those fields itself.
 */
#include "presentation/ColorsProfile.h"

#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/render/AmbientOcclusion.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"

CO_REGISTER(ColorsProfile, ScriptableObject) {}

void ColorsProfile::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("blendAmount", blendAmount);
  v.Field("ambientLight", ambientLight);
  v.Field("fogColor", fogColor);
  v.Field("fogMaxDistance", fogMaxDistance);
  v.Field("ambientOcclusionIntensity", ambientOcclusionIntensity);
  v.Field("ambientOcclusionExponent", ambientOcclusionExponent);
  v.Field("ambientOcclusionBias", ambientOcclusionBias);
  v.Field("ambientOcclusionOffset", ambientOcclusionOffset);
  v.Field("ambientOcclusionBleed", ambientOcclusionBleed);
  v.Field("skyColorTop", skyColorTop);
  v.Field("skyColorBottom", skyColorBottom);
  v.Field("overridePostProcessing", overridePostProcessing);
  v.Field("overridePostProcessingProfile", overridePostProcessingProfile);
  v.Field("cloudColorAlbedo", cloudColorAlbedo);
  v.Field("cloudColorEmissive", cloudColorEmissive);
  v.Field("cloudUnderLight", cloudUnderLight);
  v.Field("sunLightColor", sunLightColor);
  v.Field("activateStorm", activateStorm);
  v.Field("rainRate", rainRate);
  v.Field("rainMovementNoiseM", rainMovementNoiseM);
}

namespace {
Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
// Going from 18 to 30 at t = 0.25 gives 13.5 + 7.5 = 21.
float Mix(float a, float b, float t) { return Mathf::Lerp(a, b, t); }
}  // namespace

void ColorsProfile::AssignAmbientOcclusion(const ColorsProfile& base, const ColorsProfile& blend, float t,
                                           AmbientOcclusion* occlusion) {
  // With no occlusion component the step does nothing, so the caller can pass its pointer
  // unchecked.
  if (!occlusion) return;
  occlusion->exponent = Mix(base.ambientOcclusionExponent, blend.ambientOcclusionExponent, t);
  occlusion->intensity = Mix(base.ambientOcclusionIntensity, blend.ambientOcclusionIntensity, t);
  occlusion->bias = Mix(base.ambientOcclusionBias, blend.ambientOcclusionBias, t);
  occlusion->offset = Mix(base.ambientOcclusionOffset, blend.ambientOcclusionOffset, t);
  occlusion->bleed = Mix(base.ambientOcclusionBleed, blend.ambientOcclusionBleed, t);
}

void ColorsProfile::AssignSkyColors(const ColorsProfile& base, const ColorsProfile& blend, float t,
                                    const std::vector<Ref<SpriteRenderer>>& top,
                                    const std::vector<Ref<SpriteRenderer>>& bottom) {
  // Both colours are mixed once, then used for the sprites and for RenderSettings, so the two stay
  // in step. Empty sprite references are skipped, and RenderSettings is written even if both lists
  // are empty.
  const Color upper = Mix(base.skyColorTop, blend.skyColorTop, t);
  const Color lower = Mix(base.skyColorBottom, blend.skyColorBottom, t);
  for (const auto& s : top)
    if (s) s->SetColor(upper);
  for (const auto& s : bottom)
    if (s) s->SetColor(lower);
  RenderSettings::skyColorTop = upper;
  RenderSettings::skyColorBottom = lower;
}

void ColorsProfile::AssignLightingAndFog(const ColorsProfile& base, const ColorsProfile& blend, float t) {
  // These settings belong to the whole scene and not to one object, so a later writer in the same
  // frame replaces them.
  RenderSettings::ambientLight = Mix(base.ambientLight, blend.ambientLight, t);
  RenderSettings::fogColor = Mix(base.fogColor, blend.fogColor, t);
  RenderSettings::fogEndDistance = Mix(base.fogMaxDistance, blend.fogMaxDistance, t);
}

void ColorsProfile::AssignCloudMaterial(const ColorsProfile& base, const ColorsProfile& blend, float t,
                                        Material* material) {
  if (!material) return;
  const Color albedo = Mix(base.cloudColorAlbedo, blend.cloudColorAlbedo, t);
  const Color emission = Mix(base.cloudColorEmissive, blend.cloudColorEmissive, t);
  // Each mixed colour is written under two property names. A change to one name of a pair must be
  // made to the other too, or the cloud's look would depend on which name its shader reads.
  material->SetColor("_Albedo", albedo);
  material->SetColor("_Emission", emission);
  // Our shader's own names for the same two colours.
  material->SetColor("_Color", albedo);
  material->SetColor("_EmissionColor", emission);
}

void ColorsProfile::AssignCloudUnderLight(const ColorsProfile& base, const ColorsProfile& blend, float t,
                                          Light* light) {
  // Only the light's colour is touched; its other settings stay as they are.
  if (light) light->color = Mix(base.cloudUnderLight, blend.cloudUnderLight, t);
}

void ColorsProfile::AssignSunLightColors(const ColorsProfile& base, const ColorsProfile& blend, float t, Light* light) {
  if (light) light->color = Mix(base.sunLightColor, blend.sunLightColor, t);
}
