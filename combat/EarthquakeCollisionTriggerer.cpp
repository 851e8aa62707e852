/*
 * Watches one limb for a landing on the ground and turns it into a quake across the whole floor.
 * OnCollisionEnter first filters out contacts that are no landing, then shakes the camera, knocks
 * the enemies, tosses props and starts the effects. The time of the last quake is static, so limbs
 * landing together share one limit.
 */
#include "combat/EarthquakeCollisionTriggerer.h"

#include "building/Floors.h"
#include "character/LayerMasks.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/FloorSlam.h"
#include "engine/base/FieldVisitor.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "presentation/CameraShake.h"
#include "presentation/EffectsController.h"
#include "presentation/TimeManager.h"

CO_REGISTER(EarthquakeCollisionTriggerer, Behaviour) {}
CO_RESET_STATICS(EarthquakeCollisionTriggerer) { _lastEarthquakeTime = 0.0f; }

float EarthquakeCollisionTriggerer::_lastEarthquakeTime = 0.0f;

void EarthquakeCollisionTriggerer::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_life", _life);
}

void EarthquakeCollisionTriggerer::Start() { _unit = Ref<Unit>(GetComponentInParent<Unit>()); }

void EarthquakeCollisionTriggerer::Update() {
  _life -= Time::deltaTime();
  if (_life <= 0.0f) Destroy(this);
}

void EarthquakeCollisionTriggerer::OnCollisionEnter(const Collision& collision) {
  Unit* slammer = _unit.get();
  // A contact that has a rigidbody is a movable thing, not the floor.
  if (!slammer || collision.contactCount() == 0 || collision.rigidbody()) return;
  if (collision.collider()->gameObject()->layer() != LayerMasks::kGroundLayer) return;
  // A unit normal with y above 0.5 leans less than 60 degrees from straight up, so walls and
  // ceilings do not count.
  if (collision.GetContact(0).normal.y <= 0.5f) return;
  // This test stands last so that contacts which are no landing never reach the shared time.
  if (!FloorSlam::Ready(_lastEarthquakeTime, Time::time(), 0.6f)) return;
  if (auto* shake = CameraShake::Instance()) shake->ShakeY(0.8f, 1.5f, 1.0f, false);
  if (auto* timeManager = TimeManager::Instance()) timeManager->Stutter();

  const Vector3 point = collision.GetContact(0).point;
  if (auto* units = UnitManager::Instance()) {
    for (Unit* victim : units->GetAllEnemiesOnFloor(slammer, true)) {
      Vector3 at = point;
      // The hit point takes the victim's own x and keeps the landing's height and depth, so
      // distance along the floor plays no part.
      at.x = victim->Position().x;
      FloorSlam::Knock(slammer, victim, at, 0.0f, 2.6f, 3.0f);
    }
  }
  // The search box is placed by the slammer's floor, not by the point of contact.
  FloorSlam::TossLooseBodies(Vector3(0.0f, Floors::BaseHeight(slammer->Floor()) + 1.5f, 0.0f),
                             Vector3(10.0f, 2.0f, 6.0f), 4.0f, slammer->Position().x, _tossed);
  if (auto* effects = EffectsController::Instance()) effects->EarthQuakeEffects(slammer);
}
