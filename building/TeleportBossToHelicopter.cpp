/*
 * Waits for the hero to reach the boss's floor, then regularly tests the boss's position against
 * the camera and calls on the helicopter when it is lost. Reaching the floor is remembered, so the
 * watch goes on if the hero goes back down. It ends with the boss's death.
 */
#include "building/TeleportBossToHelicopter.h"

#include "building/BossHelicopter.h"
#include "building/Floors.h"
#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Health.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "presentation/CameraManager.h"

CO_REGISTER(TeleportBossToHelicopter, Behaviour) {}

namespace {
constexpr float kCheckAt = 0.1f;
constexpr float kCheckInterval = 0.15f;
// After a rescue the boss may still hang off screen for a moment.
constexpr float kQuietAfterRescue = 2.0f;
}  // namespace

void TeleportBossToHelicopter::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_bossFloor", _bossFloor);
}

void TeleportBossToHelicopter::Start() {
  // A random start spreads the checks of several such components over different frames.
  _checkCounter = Random::value() * kCheckInterval;
  _character = Ref<CharacterMovement>(GetComponent<CharacterMovement>());
  _health = Ref<Health>(GetComponent<Health>());
  if (_bossFloor < 0) _bossFloor = Floors::OfHeight(_character ? _character->Position().y : transform()->position().y);
}

void TeleportBossToHelicopter::Update() {
  if (!_heroHasReachedBoss) {
    auto* units = UnitManager::Instance();
    const Unit* hero = units ? units->GetHero() : nullptr;
    if (!hero || hero->Floor() < _bossFloor) return;
    _heroHasReachedBoss = true;
  }
  _checkCounter += Time::deltaTime();
  if (_checkCounter < kCheckAt) return;
  // Going from 0.1 back to -0.05 makes the next check due 0.15 seconds later.
  _checkCounter -= kCheckInterval;
  Check();
}

void TeleportBossToHelicopter::Check() {
  Health* health = _health.get();
  CharacterMovement* character = _character.get();
  // A boss without Health is still watched; one without CharacterMovement is not.
  if (!character || (health && !health->IsAlive())) {
    SetEnabled(false);
    return;
  }
  auto* camera = CameraManager::Instance();
  if (!camera) return;
  const Vector3 at = character->Position();
  // More than 3 units below the view is enough by itself: with MinY at 10, a height of 6.9 counts
  // whatever IsOnScreen says.
  if (!(at.y < camera->MinY() - 3.0f) && camera->IsOnScreen(at, 3.0f, 3.0f)) return;
  Debug::Log("Teleport to helicopter " + gameObject()->name());
  if (health) health->RemoveEmbeddedObjects();
  if (auto* helicopter = BossHelicopter::Instance()) helicopter->TeleportToHelicopter(character);
  _checkCounter -= kQuietAfterRescue;
}
