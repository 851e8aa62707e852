/*
 * Gathers the sticky parts under its object when it starts and hands each one the same wear rate
 * on every update. Parts added later are not in the list; parts that have gone are skipped.
 */
#include "character/ReduceStickinessOverTime.h"

#include "character/ConsiderStickingBodyPart.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"

CO_REGISTER(ReduceStickinessOverTime, Behaviour) {}

void ReduceStickinessOverTime::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("reduceSpeed", reduceSpeed);
}

void ReduceStickinessOverTime::Start() {
  stickyParts.clear();
  for (ConsiderStickingBodyPart* part : GetComponentsInChildren<ConsiderStickingBodyPart>(true))
    stickyParts.emplace_back(part);
}

void ReduceStickinessOverTime::Update() {
  for (const Ref<ConsiderStickingBodyPart>& part : stickyParts)
    if (part) part->BecomeLessSticky(reduceSpeed);
}
