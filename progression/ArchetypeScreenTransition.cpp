/*
 * Plays the exit from the archetype screen: Awake hides the overlay objects, StartTransition
 * launches the characters, and Update drives the leap, the mask and the music fade until the delay
 * runs out. Update does nothing before StartTransition. The waist positions stored at launch are
 * what Leap measures the fall against, and _characterYSpeed carries the vertical speed from frame
 * to frame.
 */
#include "progression/ArchetypeScreenTransition.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "flow/GameModeScreenTransition.h"
#include "progression/OfficeArchitype.h"

CO_REGISTER(ArchetypeScreenTransition, Behaviour) {}

void ArchetypeScreenTransition::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_thumbScreen", _thumbScreen);
  v.Field("_loadingText", _loadingText);
  v.Field("_transitionDelay", _transitionDelay);
  v.Field("_maskSphereTransform", _maskSphereTransform);
  v.Field("_characterWaist", _characterWaist);
  v.Field("_music", _music);
  v.Field("_characterArms", _characterArms);
  v.Field("_nightmareScene", _nightmareScene);
  v.Field("_gameplayScene", _gameplayScene);
  v.Field("_waveObject", _waveObject);
  v.Field("_character2Waist", _character2Waist);
  v.Field("_character2Arms", _character2Arms);
  v.Field("_wave2Object", _wave2Object);
}

void ArchetypeScreenTransition::Awake() {
  if (GameObject* g = _thumbScreen.get()) g->SetActive(false);
  if (Transform* t = _maskSphereTransform.get()) t->gameObject()->SetActive(false);
  if (GameObject* g = _loadingText.get()) g->SetActive(false);
}

const SceneReference& ArchetypeScreenTransition::Destination() const {
  // A flag that was never saved reads 0, so a new player goes to the nightmare scene; 1 or more
  // gives the gameplay scene.
  return PlayerPrefs::GetInt(OfficeArchitype::kHasBeenThroughNightmare) < 1 ? _nightmareScene : _gameplayScene;
}

namespace {
void Launch(Transform* waist, Vector3& start, Ref<GameObject>& wave) {
  if (!waist) return;
  start = waist->position();
  if (GameObject* w = wave.get()) Object::Destroy(w);
  if (Rigidbody* body = waist->GetComponent<Rigidbody>()) {
    // A kinematic body ignores velocity, so it has to be released before the upward push is set.
    body->SetIsKinematic(false);
    body->SetVelocity(Vector3::up * ArchetypeScreenTransition::kLeapSpeed);
  }
}
}  // namespace

void ArchetypeScreenTransition::StartTransition() {
  _transitioning = true;
  if (GameObject* g = _thumbScreen.get()) g->SetActive(true);
  _characterYSpeed = kLeapSpeed;
  Launch(_characterWaist.get(), _waistPosition, _waveObject);
  Launch(_character2Waist.get(), _waist2Position, _wave2Object);
}

void ArchetypeScreenTransition::Leap(Transform* waist, const std::vector<Ref<Rigidbody>>& arms, Vector3 start,
                                     float dt) {
  // The leap ends 4 units under the launch height: a waist launched at y = 1 is driven until it
  // reaches -3.
  if (!waist || waist->position().y <= start.y - 4.0f) return;
  for (const Ref<Rigidbody>& arm : arms) {
    Rigidbody* a = arm.get();
    if (!a) continue;
    const Transform* t = a->transform();
    // Arms are pushed against the body's motion, down while it rises and up while it falls; at
    // speed 5.2 and dt 0.02 the push is 4.16.
    a->AddForceAtPosition(Vector3::up * (-_characterYSpeed) * dt * 40.0f, t->position() + t->up() * 0.4f,
                          ForceMode::VelocityChange);
  }
  _characterYSpeed -= 20.0f * dt;
  if (Rigidbody* body = waist->GetComponent<Rigidbody>()) body->SetVelocity(Vector3::up * _characterYSpeed);
}

void ArchetypeScreenTransition::Update() {
  if (!_transitioning) return;
  if (_transitionDelay <= 0.0f) {
    Destination().Load();
    return;
  }
  const float dt = Time::deltaTime();
  _transitionDelay -= dt;
  // The text goes up one frame before the load, because the check above sees the spent delay only
  // on the next Update.
  if (_transitionDelay <= 0.0f)
    if (GameObject* g = _loadingText.get()) g->SetActive(true);
  GameModeScreenTransition::FadeMusic(_music.get(), dt);
  _frameCount++;
  GameModeScreenTransition::Grow(_maskSphereTransform.get(), _growSpeed, _frameCount, dt);
  Leap(_characterWaist.get(), _characterArms, _waistPosition, dt);
  Leap(_character2Waist.get(), _character2Arms, _waist2Position, dt);
}
