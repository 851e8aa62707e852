#include "progression/Experience.h"

#include <algorithm>
#include <string>

#include "engine/base/FieldVisitor.h"
#include "engine/ui/Text.h"

CO_REGISTER(Experience, SingletonBehaviour<Experience>) {}

void Experience::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("maxXPPoints", maxXPPoints);
  v.Field("textXp", textXp);
}

void Experience::SetUIXp(int i) {
  if (textXp) textXp->SetText("LV " + std::to_string(i));
}

void Experience::AddExperience(int points) {
  if (points > 0 && numberOfDoubleXPDeaths > 0) {
    numberOfDoubleXPDeaths -= 1;
    points *= 2;
  }
  xpPoints = std::clamp(xpPoints + points, 0, maxXPPoints);
}
