#pragma once
#include <vector>

#include "core/scenes/SceneReference.h"
#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"

class GameObject;
class RectTransform;
class Transform;

// The scene's closing wipe: a hole in a black overlay shrinks around a character in real time
// (so it also closes while the game is slowed or paused), then the next scene loads. The overlay
// is four bars on the wipe's canvas laid around the hole.
class SceneFadeOutWipe : public SingletonBehaviour<SceneFadeOutWipe> {
  CO_OBJECT(SceneFadeOutWipe, SingletonBehaviour<SceneFadeOutWipe>)
 public:
  // Below this x scale the hole counts as closed.
  static constexpr float kClosedScale = 0.005f;

  void FadeOut(Transform* followTransform);
  void SetNextScene(const SceneReference& nextScene) { _nextScene = nextScene; }
  const SceneReference& NextScene() const { return _nextScene; }
  bool IsFading() const { return _isFading; }
  bool MustLoadScene() const { return _mustLoadScene; }
  Transform* Hole() const;

  void Fields(FieldVisitor& v) override;
  void LateUpdate() override;

 private:
  // Keeps the overlay's bars around the hole.
  void LayOutOverlay() const;

  Ref<RectTransform> _holeTransform;
  Ref<GameObject> _loadingText;
  SceneReference _nextScene;
  bool _isFading = false;
  float _fadeSpeed = 8.0f;
  Ref<Transform> _holeFollowTransform;
  bool _mustLoadScene = false;
  // Left, right, bottom and top of the overlay.
  std::vector<Ref<RectTransform>> _overlayBars;
};
