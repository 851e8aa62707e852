#include "progression/Experience.h"

#include <algorithm>

#include "engine/base/FieldVisitor.h"

CO_REGISTER(Experience, SingletonBehaviour<Experience>) {}

void Experience::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("maxXPPoints", maxXPPoints);
}

void Experience::AddExperience(int points) {
  if (points > 0 && numberOfDoubleXPDeaths > 0) {
    numberOfDoubleXPDeaths -= 1;
    points *= 2;
  }
  xpPoints = std::clamp(xpPoints + points, 0, maxXPPoints);
}
