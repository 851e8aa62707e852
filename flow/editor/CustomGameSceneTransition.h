#pragma once
#include "core/scenes/SceneReference.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class GameObject;
class Transform;

// The editor's way into a company's game: an overlay closes over the screen while a mask grows,
// and the game scene loads after the delay.
class CustomGameSceneTransition : public Behaviour {
  CO_OBJECT(CustomGameSceneTransition, Behaviour)
 public:
  void Awake() override;
  void Update() override;
  void StartTransition();
  bool IsTransitioning() const { return _isTransitioning; }

 private:
  Ref<GameObject> _thumbScreen;
  Ref<GameObject> _loadingText;
  float _transitionDelay = 2.0f;
  Ref<Transform> _maskSphereTransform;
  SceneReference _gameplayScene{"CustomGame"};
  int _frameCount = 0;
  float _growSpeed = 0.0f;
  bool _isTransitioning = false;
};
