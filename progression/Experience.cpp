#include "progression/Experience.h"

#include <algorithm>

#include "engine/base/FieldVisitor.h"

CO_REGISTER(Experience, SingletonBehaviour<Experience>) {}

void Experience::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("maxXPPoints", maxXPPoints);
}

void Experience::AddExperience(int points) { xpPoints = std::clamp(xpPoints + points, 0, maxXPPoints); }
