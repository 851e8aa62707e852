#pragma once
#include "core/scenes/SceneReference.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class AudioSource;
class GameObject;
class Transform;

// The mask-sphere transition out of a menu scene: a thumb screen shows, a sphere grows over the
// picture while the music fades, and after the delay (scaled time) the next scene loads.
class GameModeScreenTransition : public Behaviour {
  CO_OBJECT(GameModeScreenTransition, Behaviour)
 public:
  // The sphere's full size.
  static Vector3 FullScale() { return Vector3(5.0f, 5.0f, 0.1f); }
  void StartTransition();
  bool IsTransitioning() const { return _transitioning; }
  void SetNextScene(const SceneReference& next) { nextScene = next; }
  const SceneReference& NextScene() const { return nextScene; }

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

  // One frame of the sphere's growth and the music's fade, shared with the archetype screen's
  // transition. `frameCount` counts the frames since the start.
  static void Grow(Transform* sphere, float& growSpeed, int frameCount, float dt);
  static void FadeMusic(AudioSource* music, float dt);

 private:
  bool _transitioning = false;
  Ref<GameObject> _thumbScreen;
  Ref<GameObject> _loadingText;
  float _transitionDelay = 2.0f;
  Ref<Transform> _maskSphereTransform;
  Ref<AudioSource> _music;
  SceneReference nextScene;
  int _frameCount = 0;
  float _growSpeed = 0.0f;
};
