#pragma once
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/base/Ref.h"
#include "engine/math/Color.h"

class AmbientOcclusion;
class Light;
class Material;
class PostProcessProfile;
class SpriteRenderer;

// One mood of the sky outside the office: sky, light, fog, clouds and whether a storm runs. The blend
// steps mix two profiles value by value: base x (1 - t) + blend x t.
class ColorsProfile : public ScriptableObject {
  CO_OBJECT(ColorsProfile, ScriptableObject)
 public:
  float blendAmount = 1.0f;
  Color ambientLight = Color(0.35f, 0.37f, 0.42f, 1.0f);
  Color fogColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
  float fogMaxDistance = 18.0f;
  float ambientOcclusionIntensity = 0.2f;
  float ambientOcclusionExponent = 5.0f;
  float ambientOcclusionBias = 0.15f;
  float ambientOcclusionOffset = 0.19f;
  float ambientOcclusionBleed = 4.0f;
  Color skyColorTop = Color::white;
  Color skyColorBottom = Color::white;
  bool overridePostProcessing = false;
  Ref<PostProcessProfile> overridePostProcessingProfile;
  Color cloudColorAlbedo = Color::white;
  Color cloudColorEmissive = Color::black;
  Color cloudUnderLight = Color::white;
  Color sunLightColor = Color::white;
  bool activateStorm = false;
  int rainRate = 300;
  float rainMovementNoiseM = 1.0f;

  // The sky sprites' tints, and the renderer's own sky gradient.
  static void AssignSkyColors(const ColorsProfile& base, const ColorsProfile& blend, float t,
                              const std::vector<Ref<SpriteRenderer>>& top,
                              const std::vector<Ref<SpriteRenderer>>& bottom);
  // The camera's occlusion: exponent, intensity, bias, offset and bleeding.
  static void AssignAmbientOcclusion(const ColorsProfile& base, const ColorsProfile& blend, float t,
                                     AmbientOcclusion* occlusion);
  // Ambient light, fog colour and fog end distance of the scene.
  static void AssignLightingAndFog(const ColorsProfile& base, const ColorsProfile& blend, float t);
  // The cloud material's "_Albedo" and "_Emission".
  static void AssignCloudMaterial(const ColorsProfile& base, const ColorsProfile& blend, float t, Material* material);
  static void AssignCloudUnderLight(const ColorsProfile& base, const ColorsProfile& blend, float t, Light* light);
  static void AssignSunLightColors(const ColorsProfile& base, const ColorsProfile& blend, float t, Light* light);

  void Fields(FieldVisitor& v) override;
};
