/*
 * Two timers share Update: one spaces the strikes, the other puts out the flash. The strike count
 * picks the bolt, so showing and hiding reach the same one as long as the count stands still
 * between them.
 */
#include "presentation/StormSystem.h"

#include "engine/base/FieldVisitor.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

CO_REGISTER(StormSystem, Behaviour) {}

void StormSystem::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_lighningStrikes", _lighningStrikes);
  v.Field("_lighningLighting", _lighningLighting);
  v.Field("_lightningFrequency", _lightningFrequency);
}

void StormSystem::Start() {
  _lightningCounter = Random::value();
  for (const auto& bolt : _lighningStrikes)
    if (bolt) bolt->SetActive(false);
  if (_lighningLighting) _lighningLighting->SetActive(false);
}

GameObject* StormSystem::CurrentBolt() const {
  if (_lighningStrikes.empty()) return nullptr;
  // The count rises before the first strike, so with three bolts the order is 1, 2, 0.
  return _lighningStrikes[static_cast<size_t>(_lightningCount) % _lighningStrikes.size()].get();
}

void StormSystem::ShowStrike(bool show) {
  if (GameObject* bolt = CurrentBolt()) bolt->SetActive(show);
  if (_lighningLighting) _lighningLighting->SetActive(show);
}

void StormSystem::Update() {
  const float dt = Time::deltaTime();
  if (_lightningFlashCounter > 0.0f) {
    _lightningFlashCounter -= dt;
    if (_lightningFlashCounter <= 0.0f) ShowStrike(false);
  }
  _lightningCounter += dt;
  if (_lightningCounter < _lightningFrequency) return;
  ++_lightningCount;
  // Takes off 0.5 to 1.5 times the frequency; subtracting instead of zeroing keeps the frame's
  // overshoot.
  _lightningCounter -= _lightningFrequency * (Random::value() + 0.5f);
  ShowStrike(true);
  _lightningFlashCounter = 0.066f;
}
