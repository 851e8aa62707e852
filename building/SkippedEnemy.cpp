/*
 * Exposes both recorded gains to field visitors, after the base class's own fields.
 */
#include "building/SkippedEnemy.h"

#include "engine/base/FieldVisitor.h"

CO_REGISTER(SkippedEnemy, Behaviour) {}

void SkippedEnemy::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("healthGained", healthGained);
  v.Field("xpGained", xpGained);
}
