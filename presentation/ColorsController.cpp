/*
 * Carries the scene's look from one ColorsProfile to another. Start prepares the volumes and the
 * cloud material that the blend writes to. StartTransition then chooses the pair of profiles and
 * sets the progress to zero, and Update adds to that progress each frame and passes it to Apply.
 * Apply gives both profiles to the static mixing steps of ColorsProfile and sets the volume
 * weights. Once the progress reaches 1, the target becomes the base for the next blend.
 */
#include "presentation/ColorsController.h"
#include "engine/base/FieldVisitor.h"
#include "engine/render/AmbientOcclusion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectQueries.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "presentation/ColorsProfile.h"

#include <algorithm>

namespace {
constexpr float kRainAboveCamera = 7.0f;
}

CO_REGISTER(ColorsController, SingletonBehaviour<ColorsController>) {}

void ColorsController::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_timeBlendSpeed", _timeBlendSpeed);
  v.Field("_baseProfile", _baseProfile);
  v.Field("_skyTop", _skyTop);
  v.Field("_skyBottom", _skyBottom);
  v.Field("_cloudHolder", _cloudHolder);
  v.Field("_cloudRenderers", _cloudRenderers);
  v.Field("_stormSystem", _stormSystem);
  v.Field("_rainParticles", _rainParticles);
  v.Field("_cloudMaterial", _cloudMaterial);
  v.Field("_cloudUnderLight", _cloudUnderLight);
  v.Field("_sunLightAtTop", _sunLightAtTop);
  v.Field("_ambientOcclusion", _ambientOcclusion);
  v.Field("_mainCamera", _mainCamera);
  v.Field("_baseGlobalVolume", _baseGlobalVolume);
  v.Field("_blendGlobalVolume", _blendGlobalVolume);
}

// The scene starts in its base profile. Clouds placed as plain meshes get one material to share,
// the one the blend colours.
void ColorsController::Start() {
  // Comes first because the base volume must exist before the starting profile can be put on it
  // below.
  TakeVolumes();
  if (_cloudRenderers.empty() && _cloudHolder)
    for (Renderer* r : _cloudHolder->GetComponentsInChildren<Renderer>(true)) _cloudRenderers.emplace_back(r);
  // The first cloud's material is cloned, so the blend's colours go to the copy and not to the
  // original. A material that is already set skips this step, and the clouds keep the ones they
  // have.
  if (!_cloudMaterial && !_cloudRenderers.empty() && _cloudRenderers.front()) {
    std::shared_ptr<Material> shared = _cloudRenderers.front()->sharedMaterial();
    _cloudMaterial = shared ? shared->Clone() : nullptr;
    for (const auto& r : _cloudRenderers)
      if (r && _cloudMaterial) r->SetSharedMaterial(_cloudMaterial);
  }
  if (_baseProfile) {
    // The starting profile shows its own post-processing at once, as a finished blend would.
    if (_baseProfile->overridePostProcessing && _baseGlobalVolume)
      _baseGlobalVolume->profile = _baseProfile->overridePostProcessingProfile;
    Apply(0.0f);
    // Apply sets the weights only during a blend or at t = 1, so its call with 0 leaves them to
    // this line.
    SetVolumeWeights(0.0f);
  }
  if (_stormSystem) _stormSystem->SetActive(_baseProfile && _baseProfile->activateStorm);
}

// The camera's two global volumes (base, then blend) and the level's own local ones.
void ColorsController::TakeVolumes() {
  if (!_mainCamera) _mainCamera = Ref<Camera>(Camera::main());
  GameObject* eye = _mainCamera ? _mainCamera->gameObject() : nullptr;
  if (!_ambientOcclusion && eye) {
    AmbientOcclusion* ao = eye->GetComponent<AmbientOcclusion>();
    _ambientOcclusion = Ref<AmbientOcclusion>(ao ? ao : eye->AddComponent<AmbientOcclusion>());
  }
  // Without a camera the volumes are added to this controller's own object.
  GameObject* holder = eye ? eye : gameObject();
  auto global = [holder] {
    auto* v = holder->AddComponent<PostProcessVolume>();
    v->isGlobal = true;
    v->weight = 0.0f;
    return Ref<PostProcessVolume>(v);
  };
  if (!_baseGlobalVolume) _baseGlobalVolume = global();
  _blendGlobalVolume = global();
  _volumesInLevel.clear();
  // The volumes added above are marked global, so this filter leaves them out of the level's list.
  for (PostProcessVolume* v : FindObjectsOfType<PostProcessVolume>(true))
    if (!v->isGlobal) _volumesInLevel.emplace_back(v);
}

// In the middle of a blend `_baseProfile` is still the old starting profile, because Update moves
// it on only at the end.
void ColorsController::StartTransition(ColorsProfile* newProfile) { StartTransition(_baseProfile.get(), newProfile); }

// A null target changes nothing, and a blend already running goes on. A null base is replaced by
// the target, which then mixes with itself and shows its own colours from the first frame.
void ColorsController::StartTransition(ColorsProfile* baseProfile, ColorsProfile* blendProfile) {
  if (!blendProfile) return;
  if (!baseProfile) baseProfile = blendProfile;
  _timeBlendAmount = 0.0f;
  _transitioning = true;
  _baseProfile = Ref<ColorsProfile>(baseProfile);
  _blendProfile = Ref<ColorsProfile>(blendProfile);
  const bool storm = blendProfile->activateStorm;
  if (_stormSystem) _stormSystem->SetActive(storm);
  if (ParticleSystem* rain = _rainParticles.get()) {
    rain->emission.rateOverTime = static_cast<float>(blendProfile->rainRate);
    if (storm) rain->Play();
    else rain->Stop();
  }
  // The starting weights, 1 for the base volume and 0 for the blend volume, are the ones
  // SetVolumeWeights gives at t = 0.
  if (baseProfile->overridePostProcessing && _baseGlobalVolume) {
    _baseGlobalVolume->profile = baseProfile->overridePostProcessingProfile;
    _baseGlobalVolume->weight = 1.0f;
  }
  if (blendProfile->overridePostProcessing && _blendGlobalVolume) {
    _blendGlobalVolume->profile = blendProfile->overridePostProcessingProfile;
    _blendGlobalVolume->weight = 0.0f;
  }
}

void ColorsController::Update() {
  // The rain falls in front of whatever floor the camera shows; the sky rig itself stays put.
  if (ParticleSystem* rain = _rainParticles.get(); rain && rain->isPlaying())
    if (const Camera* camera = Camera::main()) {
      // Only x and y follow the camera, while z stays as it was. A camera at y = 2 puts the rain
      // at y = 9.
      const Vector3 eye = camera->transform()->position();
      rain->transform()->SetPosition(Vector3(eye.x, eye.y + kRainAboveCamera, rain->transform()->position().z));
    }
  if (!_transitioning) return;
  // At the default speed of 0.334, 1.5 seconds bring the progress to about 0.5.
  _timeBlendAmount += Time::deltaTime() * _timeBlendSpeed;
  float t = _timeBlendAmount;
  // The last step is cut to exactly 1, so 1.004 does not overshoot the target. The flag is already
  // cleared when Apply runs, which is why Apply tests for t >= 1 as well.
  if (_timeBlendAmount >= 1.0f) {
    t = 1.0f;
    _timeBlendAmount = 1.0f;
    _transitioning = false;
  }
  Apply(t);
  // Must follow Apply. If the base moved on earlier, SetVolumeWeights could no longer see that the
  // old profile overrode post-processing, and with a target that does not, it would return and
  // leave the old volume partly on.
  if (!_transitioning) _baseProfile = _blendProfile;
}

void ColorsController::Apply(float t) {
  const ColorsProfile* base = _baseProfile.get();
  // Before the first transition there is no blend profile, so the base stands on both sides.
  const ColorsProfile* blend = _blendProfile ? _blendProfile.get() : base;
  if (!base || !blend) return;
  ColorsProfile::AssignSkyColors(*base, *blend, t, _skyTop, _skyBottom);
  ColorsProfile::AssignAmbientOcclusion(*base, *blend, t, _ambientOcclusion.get());
  ColorsProfile::AssignLightingAndFog(*base, *blend, t);
  ColorsProfile::AssignCloudMaterial(*base, *blend, t, _cloudMaterial.get());
  ColorsProfile::AssignCloudUnderLight(*base, *blend, t, _cloudUnderLight.get());
  ColorsProfile::AssignSunLightColors(*base, *blend, t, _sunLightAtTop.get());
  if (_transitioning || t >= 1.0f) SetVolumeWeights(t);
}

// The overriding profiles fade in and out with the blend, and the level's own volumes give way to
// whichever side brings its own post-processing.
void ColorsController::SetVolumeWeights(float t) {
  // Needs a base profile, as `base` is read without a test; Start and Apply both check for one
  // before they call.
  const ColorsProfile* base = _baseProfile.get();
  const ColorsProfile* blend = _blendProfile ? _blendProfile.get() : base;
  const bool baseOverrides = base->overridePostProcessing;
  const bool blendOverrides = blend->overridePostProcessing;
  if (baseOverrides && _baseGlobalVolume) _baseGlobalVolume->weight = 1.0f - t;
  if (blendOverrides && _blendGlobalVolume) _blendGlobalVolume->weight = t;
  if (!baseOverrides && !blendOverrides) return;
  // With overrides on both sides the level's volumes stay at 0. At t = 0.25 they get 0.75 if only
  // the target overrides, and 0.25 if only the base does.
  const float level = baseOverrides && blendOverrides ? 0.0f : blendOverrides ? 1.0f - t : t;
  for (const Ref<PostProcessVolume>& v : _volumesInLevel)
    if (v) v->weight = level;
}
