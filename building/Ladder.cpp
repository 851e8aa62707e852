#include "building/Ladder.h"

#include <algorithm>

#include "engine/base/FieldVisitor.h"
#include "engine/scene/Transform.h"

CO_REGISTER(Ladder, Behaviour) {}

void Ladder::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("rungs", rungs);
}

namespace {
float Height(const Ref<Transform>& rung) { return rung ? rung->position().y : 0.0f; }
}  // namespace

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
