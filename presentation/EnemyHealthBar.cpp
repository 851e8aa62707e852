/*
 * Polls the assigned health once per frame and turns it into the holder's visibility, the fill's x
 * scale and the percentage text. SetEnemyHealth only stores the reference; the next Update does
 * the showing, the delayed hiding and the calls that move the experience bar. A missing health is
 * treated like a dead one when it comes to hiding.
 */
#include "presentation/EnemyHealthBar.h"

#include <cmath>
#include <string>

#include "combat/Health.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "progression/Experience.h"

CO_REGISTER(EnemyHealthBar, SingletonBehaviour<EnemyHealthBar>) {}

void EnemyHealthBar::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("barFill", barFill);
  v.Field("barHolder", barHolder);
  v.Field("textHP", textHP);
  v.Field("disappearDelay", disappearDelay);
}

bool EnemyHealthBar::IsShown() const { return barHolder && barHolder->activeSelf(); }

void EnemyHealthBar::Start() {
  if (!enemyHealth && barHolder) barHolder->SetActive(false);
}

void EnemyHealthBar::Update() {
  Experience* experience = Experience::Instance();
  const Health* health = enemyHealth.get();
  if (!health && experience) experience->SetPosXpBar(false);
  if (health && health->IsAlive() && !IsShown()) {
    if (barHolder) barHolder->SetActive(true);
    // Rearms the countdown at each showing, so a second boss also gets its full 2 seconds after
    // death.
    disappearDelay = 2.0f;
    if (experience) experience->SetPosXpBar(true);
  } else if ((!health || !health->IsAlive()) && IsShown()) {
    if (disappearDelay > 0.0f) {
      disappearDelay -= Time::deltaTime();
    } else {
      barHolder->SetActive(false);
      if (experience) experience->SetPosXpBar(false);
    }
  }
  // A dead health that still exists passes this point, so the fill keeps following it during the
  // hide delay.
  if (!health) return;
  if (Transform* fill = barFill.get()) {
    const Vector3 s = fill->localScale();
    fill->SetLocalScale(Vector3(health->NormalizedHealth(), s.y, s.z));
    // The cast cuts instead of rounding: a fill of 0.456 reads 45%.
    if (Text* text = textHP.get()) text->SetText(std::to_string(static_cast<int>(fill->localScale().x * 100.0f)) + "%");
  }
}

void EnemyHealthBar::SetEnemyHealth(Health* health) { enemyHealth = Ref<Health>(health); }
