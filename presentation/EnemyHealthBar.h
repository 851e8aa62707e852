#pragma once
#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"

class GameObject;
class Health;
class Text;
class Transform;

// The boss's large bar with its percentage: shown while an assigned boss lives, hidden a moment
// after it dies; while it shows, the experience bar steps out of its way.
class EnemyHealthBar : public SingletonBehaviour<EnemyHealthBar> {
  CO_OBJECT(EnemyHealthBar, SingletonBehaviour<EnemyHealthBar>)
 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;
  void SetEnemyHealth(Health* health);
  bool IsShown() const;

 private:
  Ref<Health> enemyHealth;
  Ref<Transform> barFill;
  Ref<GameObject> barHolder;
  Ref<Text> textHP;
  float disappearDelay = 2.0f;
};
