/*
 * Builds an overlay, a mask and a loading label in Awake, all hidden, and then waits.
 * StartTransition sets the flag that lets Update run: it counts the delay down, scales the mask up
 * and loads the game scene when the delay is used up.
 */
#include "flow/editor/CustomGameSceneTransition.h"

#include <algorithm>

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/editor/EditorWidgets.h"

CO_REGISTER(CustomGameSceneTransition, Behaviour) {}

void CustomGameSceneTransition::Awake() {
  namespace EW = EditorWidgets;
  GameObject* thumb =
      EW::Panel(transform(), "Overlay", Vector2(0, 0), Vector2(1920, 1080), Color(0.05f, 0.06f, 0.1f, 0.5f))
          ->gameObject();
  _thumbScreen = Ref<GameObject>(thumb);
  GameObject* mask =
      EW::Panel(transform(), "Mask", Vector2(0, 0), Vector2(1000, 1000), Color(0.05f, 0.06f, 0.1f, 1))->gameObject();
  _maskSphereTransform = Ref<Transform>(mask->transform());
  _loadingText = Ref<GameObject>(
      EW::Label(transform(), "Loading", "LOADING...", Vector2(0, 0), Vector2(800, 100), 64, EW::kAccent)->gameObject());
  thumb->SetActive(false);
  mask->SetActive(false);
  _loadingText->SetActive(false);
}

void CustomGameSceneTransition::StartTransition() {
  _isTransitioning = true;
  if (_thumbScreen) _thumbScreen->SetActive(true);
}

void CustomGameSceneTransition::Update() {
  // Once the delay is spent this returns early, so the scene is loaded a single time.
  if (!_isTransitioning || _transitionDelay <= 0.0f) return;
  const float dt = Time::deltaTime();
  _transitionDelay -= dt;
  if (_transitionDelay <= 0.0f) {
    _gameplayScene.Load();
    return;
  }
  _frameCount += 1;
  // The first counted frame shows the overlay alone; the mask starts on the second.
  if (_frameCount < 2 || !_maskSphereTransform) return;
  GameObject* mask = _maskSphereTransform->gameObject();
  if (!mask->activeSelf()) {
    mask->SetActive(true);
    _maskSphereTransform->SetLocalScale(Vector3(0.002f, 0.002f, 0.002f));
  }
  // The speed itself grows. At dt = 0.02 the first step is 0.02 * (0.16 + 1) = 0.0232, and later
  // steps get longer.
  _growSpeed += dt * 8.0f;
  const Vector3 target(5.0f, 5.0f, 0.1f);
  Vector3 s = Vector3::MoveTowards(_maskSphereTransform->localScale(), target, dt * (_growSpeed + 1.0f));
  s = Vector3::Lerp(s, target, std::min(1.0f, dt * 0.05f));
  _maskSphereTransform->SetLocalScale(s);
  // The mask is 1000 wide, so past scale 2 it is over 2000 wide and spans the 1920 overlay before
  // the label appears.
  if (_loadingText && s.x > 2.0f) _loadingText->SetActive(true);
}
