/*
 * Searches a ladder's rungs by height for the next one above or below a point, and makes a ladder
 * taller by cloning its parts. The search relies on the rungs being ordered from the bottom up.
 */
#include "building/Ladder.h"

#include <algorithm>

#include "engine/assets/Instantiate.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

CO_REGISTER(Ladder, Behaviour) {}

void Ladder::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("height", height);
  v.Field("platform", platform);
  v.Field("sides", sides);
  v.Field("rungs", rungs);
}

namespace {
float Height(const Ref<Transform>& rung) { return rung ? rung->position().y : 0.0f; }
}  // namespace

// Both comparisons are strict: with rungs at 0, 1 and 2 and a point at 1, upward gives index 2 and
// downward index 0. Without rungs the result is still 0, so go through GetRung, which checks for
// an empty list.
int Ladder::GetRungIndex(Vector3 point, bool upward) const {
  const int last = MaxRungs();
  if (upward) {
    for (int i = 0; i <= last; i++)
      if (Height(rungs[i]) > point.y) return i;
    return std::max(last, 0);
  }
  for (int i = last; i >= 1; i--)
    if (Height(rungs[i]) < point.y) return i;
  return 0;
}

Transform* Ladder::GetRung(int index) const {
  if (rungs.empty()) return nullptr;
  return rungs[std::clamp(index, 0, MaxRungs())].get();
}

Transform* Ladder::GetNextRungTransform(Vector3 point, bool upward) const {
  return GetRung(GetRungIndex(point, upward));
}

void Ladder::DuplicateUpwards(int numTimes) {
  // New parts gather in separate lists, so each pass clones only the original section and the
  // vectors being iterated never grow. With height 4, the second copy sits 8 above its source.
  std::vector<Ref<Transform>> newSides = sides, newRungs = rungs;
  const auto copyUp = [this](const std::vector<Ref<Transform>>& from, std::vector<Ref<Transform>>& into, int k) {
    for (const Ref<Transform>& t : from) {
      if (!t) continue;
      GameObject* copy = Instantiate(t->gameObject(), transform(), true);
      if (!copy) continue;
      copy->transform()->SetPosition(t->position() + Vector3(0, static_cast<float>(k) * height, 0));
      into.emplace_back(copy->transform());
    }
  };
  for (int k = 1; k <= numTimes; k++) {
    copyUp(sides, newSides, k);
    copyUp(rungs, newRungs, k);
  }
  if (platform && numTimes > 0)
    platform->transform()->SetPosition(platform->transform()->position() +
                                       Vector3(0, static_cast<float>(numTimes) * height, 0));
  sides = std::move(newSides);
  rungs = std::move(newRungs);
}
