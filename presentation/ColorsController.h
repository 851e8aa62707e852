#pragma once
#include <memory>
#include <vector>

#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"

class AmbientOcclusion;
class Camera;
class ColorsProfile;
class GameObject;
class Light;
class Material;
class ParticleSystem;
class PostProcessVolume;
class Renderer;
class SpriteRenderer;

// Blends the whole look of the scene from one colour profile to another over about three seconds of
// game time: sky, ambient light and fog, the camera's ambient occlusion, clouds, the light under them,
// the sun and the post-processing volumes; a profile with a storm turns on the lightning and the rain
// at once.
class ColorsController : public SingletonBehaviour<ColorsController> {
  CO_OBJECT(ColorsController, SingletonBehaviour<ColorsController>)
 public:
  // From the current base profile (not the mixed colours on screen) to `newProfile`.
  void StartTransition(ColorsProfile* newProfile);
  void StartTransition(ColorsProfile* baseProfile, ColorsProfile* blendProfile);

  ColorsProfile* BaseProfile() const { return _baseProfile.get(); }
  ColorsProfile* BlendProfile() const { return _blendProfile.get(); }
  // The profile last asked for.
  ColorsProfile* TargetProfile() const { return _blendProfile ? _blendProfile.get() : _baseProfile.get(); }
  bool IsTransitioning() const { return _transitioning; }
  float BlendAmount() const { return _timeBlendAmount; }
  // The two global volumes the blend drives, and the scene's own local ones (set at the first frame).
  PostProcessVolume* BaseVolume() const { return _baseGlobalVolume.get(); }
  PostProcessVolume* BlendVolume() const { return _blendGlobalVolume.get(); }
  const std::vector<Ref<PostProcessVolume>>& LevelVolumes() const { return _volumesInLevel; }

  void Update() override;
  void Fields(FieldVisitor& v) override;

 protected:
  void Start() override;

 private:
  void Apply(float t);
  void TakeVolumes();
  void SetVolumeWeights(float t);

  bool _transitioning = false;
  float _timeBlendAmount = 0.0f;
  float _timeBlendSpeed = 0.334f;
  Ref<ColorsProfile> _baseProfile, _blendProfile;
  int _lastTransitionFloorNumber = -100;
  std::vector<Ref<SpriteRenderer>> _skyTop, _skyBottom;
  Ref<GameObject> _cloudHolder;
  std::vector<Ref<Renderer>> _cloudRenderers;
  Ref<GameObject> _stormSystem;
  Ref<ParticleSystem> _rainParticles;
  std::shared_ptr<Material> _cloudMaterial;
  Ref<Light> _cloudUnderLight, _sunLightAtTop;
  Ref<AmbientOcclusion> _ambientOcclusion;
  Ref<Camera> _mainCamera;
  Ref<PostProcessVolume> _baseGlobalVolume, _blendGlobalVolume;
  std::vector<Ref<PostProcessVolume>> _volumesInLevel;
};
