#pragma once
// The health bar's authored parts for tests that build a bar without a template.
#include "character/ControlHealthEnemy.h"

struct ControlHealthEnemyAccess {
  static Ref<Transform>& Head(ControlHealthEnemy* c) { return c->head; }
  static Ref<GameObject>& HealthBar(ControlHealthEnemy* c) { return c->healthBar; }
  static Ref<GameObject>& HealthUnit(ControlHealthEnemy* c) { return c->healthUnit; }
};
