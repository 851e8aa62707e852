/*
 * Stays idle until StartTransition, then lets Update run the delay down while the sphere grows and
 * the music fades. The scene loads on the Update after the delay has run out. The delay counts
 * scaled time, so a time scale of zero holds the transition where it is.
 */
#include "flow/GameModeScreenTransition.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_REGISTER(GameModeScreenTransition, Behaviour) {}

void GameModeScreenTransition::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_thumbScreen", _thumbScreen);
  v.Field("_loadingText", _loadingText);
  v.Field("_transitionDelay", _transitionDelay);
  v.Field("_maskSphereTransform", _maskSphereTransform);
  v.Field("_music", _music);
  v.Field("nextScene", nextScene);
}

void GameModeScreenTransition::Awake() {
  if (GameObject* g = _thumbScreen.get()) g->SetActive(false);
  if (Transform* t = _maskSphereTransform.get()) t->gameObject()->SetActive(false);
  if (GameObject* g = _loadingText.get()) g->SetActive(false);
}

void GameModeScreenTransition::StartTransition() {
  _transitioning = true;
  if (GameObject* g = _thumbScreen.get()) g->SetActive(true);
}

void GameModeScreenTransition::Grow(Transform* sphere, float& growSpeed, int frameCount, float dt) {
  // Update raises the count before calling, so frame 1 is skipped and the sphere first appears on
  // frame 2.
  if (!sphere || frameCount < 2) return;
  if (!sphere->gameObject()->activeSelf()) {
    sphere->gameObject()->SetActive(true);
    sphere->SetLocalScale(Vector3(0.002f, 0.002f, 0.002f));
  }
  // The growth accelerates: after one second the speed is 8, and the sphere moves 9 units per
  // second towards full size.
  growSpeed += 8.0f * dt;
  Vector3 scale = Vector3::MoveTowards(sphere->localScale(), FullScale(), dt * (growSpeed + 1.0f));
  sphere->SetLocalScale(Vector3::Lerp(scale, FullScale(), Mathf::Clamp01(dt * 0.05f)));
}

void GameModeScreenTransition::FadeMusic(AudioSource* music, float dt) {
  if (music) music->SetVolume(Mathf::MoveTowards(music->volume(), 0.0f, 0.14f * dt));
}

void GameModeScreenTransition::Update() {
  if (!_transitioning) return;
  if (_transitionDelay <= 0.0f) {
    nextScene.Load();
    return;
  }
  const float dt = Time::deltaTime();
  _transitionDelay -= dt;
  // The load waits for the next Update, which leaves the loading text one frame on screen.
  if (_transitionDelay <= 0.0f)
    if (GameObject* g = _loadingText.get()) g->SetActive(true);
  FadeMusic(_music.get(), dt);
  _frameCount++;
  Grow(_maskSphereTransform.get(), _growSpeed, _frameCount, dt);
}
