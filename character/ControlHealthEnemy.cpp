/*
 * Builds a bar out of copies of one segment template, then deletes them from the front of the list
 * as damage arrives. CreatHealthBar has to run first, since MinusHealth returns at once on an
 * empty list. From Start on the object is inactive between hits, so MinusHealth wakes it, places
 * it and starts the timer that hides it again.
 */
#include "character/ControlHealthEnemy.h"

#include "engine/assets/Instantiate.h"
#include "engine/base/FieldVisitor.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Tween.h"

CO_REGISTER(ControlHealthEnemy, Behaviour) {}

void ControlHealthEnemy::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("head", head);
  v.Field("healthBar", healthBar);
  v.Field("healthUnit", healthUnit);
  v.Field("listHealthUnit", listHealthUnit);
}

void ControlHealthEnemy::Start() { gameObject()->SetActive(false); }

void ControlHealthEnemy::FixedUpdate() { FollowHead(); }

void ControlHealthEnemy::FollowHead() {
  if (head) transform()->SetPosition(head->position() + Vector3(0.0f, kHeightAboveHead, 0.0f));
}

void ControlHealthEnemy::CreatHealthBar(int maxHealth) {
  if (maxHealth <= 0 || !healthBar || !healthUnit) return;
  const float n = static_cast<float>(maxHealth);
  for (int i = 1; i <= maxHealth; ++i) {
    GameObject* segment = Instantiate(healthUnit.get(), healthBar->transform());
    Transform* t = segment->transform();
    t->SetLocalRotation(Quaternion::identity);
    t->SetLocalScale(Vector3(1.0f, 1.0f / n, 1.0f));
    // Centres the segments evenly between -1 and +1: with 4 hit points they sit at -0.75, -0.25,
    // 0.25 and 0.75.
    t->SetLocalPosition(Vector3(0.0f, (2.0f * static_cast<float>(i) - 1.0f) / n - 1.0f, -0.001f));
    listHealthUnit.emplace_back(segment);
  }
}

void ControlHealthEnemy::MinusHealth(int count) {
  if (listHealthUnit.empty()) return;
  gameObject()->SetActive(true);
  // Hidden, it stopped following: it shows above the head, not where the last hit left it.
  FollowHead();
  Transform* t = transform();
  // Without this, the tween of an earlier hit would finish first and hide the bar too soon after
  // the new one.
  Tweens::Kill(t);
  // The bar is authored 0.1 deep, so the depth tween shows nothing: it is the 2.5 s timer.
  Vector3 end = t->localScale();
  end.z = 0.1f;
  // The callback tests its own Ref, as the bar may be destroyed before the 2.5 s are over.
  Tweens::Scale(t, end, kShowTime)->OnComplete([self = Ref<ControlHealthEnemy>(this)] {
    if (self) self->gameObject()->SetActive(false);
  });
  for (int k = 0; k < count; ++k) {
    if (GameObject* segment = listHealthUnit.front().get()) {
      segment->SetActive(false);
      Object::Destroy(segment);
    }
    listHealthUnit.erase(listHealthUnit.begin());
    // Stopping here keeps front() off an empty list when count exceeds what is left: a hit of 5 on
    // 3 segments removes 3 and hides the bar at once.
    if (listHealthUnit.empty()) {
      gameObject()->SetActive(false);
      break;
    }
  }
}
