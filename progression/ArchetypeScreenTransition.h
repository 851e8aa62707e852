#pragma once
#include <vector>

#include "core/scenes/SceneReference.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class AudioSource;
class GameObject;
class Rigidbody;
class Transform;

// Leaving the archetype screen: the chosen characters leap out of the picture flailing their arms,
// a mask sphere grows over the screen while the music fades, and after the delay (scaled time) the
// nightmare level loads the first time, the gameplay scene afterwards.
class ArchetypeScreenTransition : public Behaviour {
  CO_OBJECT(ArchetypeScreenTransition, Behaviour)
 public:
  static constexpr float kLeapSpeed = 5.2f;
  void StartTransition();
  bool IsTransitioning() const { return _transitioning; }
  // The scene the transition opens: the nightmare level until it has been seen.
  const SceneReference& Destination() const;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

 private:
  // One character's leap for this frame, while its waist is above its start less 4.
  void Leap(Transform* waist, const std::vector<Ref<Rigidbody>>& arms, Vector3 start, float dt);

  bool _transitioning = false;
  Ref<GameObject> _thumbScreen;
  Ref<GameObject> _loadingText;
  float _transitionDelay = 2.0f;
  Ref<Transform> _maskSphereTransform;
  Ref<Transform> _characterWaist;
  Ref<AudioSource> _music;
  std::vector<Ref<Rigidbody>> _characterArms;
  float _characterYSpeed = kLeapSpeed;
  Vector3 _waistPosition;
  SceneReference _nightmareScene;
  SceneReference _gameplayScene;
  Ref<GameObject> _waveObject;
  int _frameCount = 0;
  float _growSpeed = 0.0f;
  Ref<Transform> _character2Waist;
  std::vector<Ref<Rigidbody>> _character2Arms;
  Vector3 _waist2Position;
  Ref<GameObject> _wave2Object;
};
