// Spawning: props cloned at the torso or between the hands, the clothes line that runs with the
// character, and the stamp and quake triggers put on the limbs for a moment.
#include <string>

#include "character/CharacterMovement.h"
#include "character/SlowXForTime.h"
#include "character/Unit.h"
#include "combat/AnimationMessageData.h"
#include "combat/EarthquakeCollisionTriggerer.h"
#include "combat/SendAnimationMessages.h"
#include "combat/StampCollisionTriggerer.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"
#include "engine/time/Time.h"
#include "presentation/TimeManager.h"
#include "states/EnemyMovementTrigger.h"

namespace {
GameObject* ObjectOf(Rigidbody* body) { return body ? body->gameObject() : nullptr; }

// The limb and the bodies below it: in this rig the feet are bodies of their own, and
// they are what meets the floor.
template <class F>
void ForLimb(Rigidbody* limb, F&& f) {
  // A null limb is skipped, so callers can pass the character's limbs without testing them. The
  // callback runs once for each body found, so a leg with a separate foot body gets the component
  // on both.
  if (!limb) return;
  for (Rigidbody* part : limb->GetComponentsInChildren<Rigidbody>()) f(part->gameObject());
}

// Where a spawned prop lives: beside the character, under the character's own parent.
Transform* SpawnParent(const CharacterMovement* m) { return m->transform()->parent(); }
}  // namespace

void SendAnimationMessages::SpawnObject(GameObject* gO) {
  CharacterMovement* m = Character();
  // The torso's centre of mass is the spawn point, so without a torso nothing is cloned.
  if (!gO || !m || !m->Torso()) return;
  Instantiate(gO, m->Torso()->worldCenterOfMass(), Quaternion::identity, SpawnParent(m));
}

void SendAnimationMessages::SpawnObjectAtHands(GameObject* gO) {
  CharacterMovement* m = Character();
  if (!gO || !m) return;
  const Transform* left = m->LeftHandEnd();
  const Transform* right = m->RightHandEnd();
  // Both ends are needed for the midpoint: x of 1 and 3 puts the prop at 2. A missing end is
  // reported, while a missing prop or character returns quietly.
  if (!left || !right) {
    MissingTarget("SpawnObjectAtHands", "hand ends");
    return;
  }
  Instantiate(gO, (left->position() + right->position()) * 0.5f, Quaternion::identity, SpawnParent(m));
}

void SendAnimationMessages::CreateClothesLine(AnimationMessageData* data) {
  CharacterMovement* m = Character();
  if (!data || !data->spawnObject || !m || !m->Torso()) return;
  // No parent is passed here, unlike the other spawns; RunClothesLine moves the clone and destroys
  // it.
  GameObject* clone = Instantiate(data->spawnObject.get(), m->Torso()->transform()->position(), Quaternion::identity);
  if (!clone) return;
  if (EnemyMovementTrigger* trap = clone->GetComponent<EnemyMovementTrigger>()) trap->owner = Ref<Unit>(m->GetUnit());
  StartCoroutine(RunClothesLine(Ref<GameObject>(clone), data->time));
}

// Both parameters are taken by value because the coroutine outlives the call that starts it. The
// Ref is read again on each pass, so the loop ends by itself if the line has been destroyed
// elsewhere. The character is looked up again too, and its loss or a stun removes the line early.
Routine SendAnimationMessages::RunClothesLine(Ref<GameObject> clothesLineObject, float time) {
  while (GameObject* line = clothesLineObject.get()) {
    CharacterMovement* m = Character();
    if (!(time > 0.0f) || !m || m->IsStunned()) {
      Destroy(line);
      co_return;
    }
    const TimeManager* timeManager = TimeManager::Instance();
    const float rate = timeManager ? timeManager->fixTime1 : 1.0f;
    // Time runs down at the manager's rate: at 0.5, a time of 1 lasts 2 seconds of fixed steps.
    time -= Time::fixedDeltaTime() * rate;
    Vector3 at = m->Position();
    at.z = 0.0f;
    line->transform()->SetPosition(at);
    co_yield WaitForFixedUpdate{};
  }
}

void SendAnimationMessages::SetupEarthquakeSlam() {
  CharacterMovement* m = Character();
  if (!m) return;
  for (Rigidbody* limb : {m->RightHand(), m->LeftHand(), m->RightLeg(), m->LeftLeg()})
    ForLimb(limb, [](GameObject* part) { part->AddComponent<EarthquakeCollisionTriggerer>(); });
}

void SendAnimationMessages::SetupLeftFootStamp(AnimationMessageData* data) {
  static const std::string line = "SetupLeftFootStamp enter";
  Debug::LogDebug(line);
  CharacterMovement* m = Character();
  if (!m) return;
  // The slowdowns come before the data check, so an event without data still slows the torso and
  // spine but arms no stamp.
  SlowXForTime::Slow(ObjectOf(m->Torso()), 0.25f, 20.0f);
  SlowXForTime::Slow(ObjectOf(m->Spine1()), 0.25f, 15.0f);
  SlowXForTime::Slow(ObjectOf(m->Spine2()), 0.25f, 6.0f);
  if (!data || !m->LeftLeg()) return;
  // Setup runs right after each component is added, replacing its default range, sound and damage
  // with those in the data.
  ForLimb(m->LeftLeg(),
          [&](GameObject* part) { part->AddComponent<StampCollisionTriggerer>()->Setup(m->GetUnit(), data); });
}
