#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class GameObject;
class Transform;

// An enemy's segmented health bar above its head: one segment per whole hit point, stacked from
// the bottom of the bar (-1) to its top (+1); shown for 2.5 s after each hit. Health builds it and
// takes segments away.
class ControlHealthEnemy : public Behaviour {
  CO_OBJECT(ControlHealthEnemy, Behaviour)
 public:
  static constexpr float kShowTime = 2.5f;
  static constexpr float kHeightAboveHead = 1.4f;

  void Fields(FieldVisitor& v) override;

  // The segments left, lowest first.
  const std::vector<Ref<GameObject>>& ListHealthUnit() const { return listHealthUnit; }

  void CreatHealthBar(int maxHealth);
  // Shows the bar for 2.5 s and takes away `count` segments, lowest first.
  void MinusHealth(int count);

  void Start() override;
  void FixedUpdate() override;

 private:
  // Tests build a bar by hand through it.
  friend struct ControlHealthEnemyAccess;

  Ref<Transform> head;
  // Holds the segments.
  Ref<GameObject> healthBar;
  // Template of one segment.
  Ref<GameObject> healthUnit;
  // The segments left, lowest first.
  std::vector<Ref<GameObject>> listHealthUnit;

  void FollowHead();
};
