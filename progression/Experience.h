#pragma once
#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"

class Text;

// Experience toward the next promotion. The bar, doubling and promotion doors come with the
// promotion screens; kills and skipped enemies already add and take back points here.
class Experience : public SingletonBehaviour<Experience> {
  CO_OBJECT(Experience, SingletonBehaviour<Experience>)
 public:
  int xpPoints = 0;
  int maxXPPoints = 100;
  // Kills still to come whose experience is doubled.
  int numberOfDoubleXPDeaths = 0;

  void Fields(FieldVisitor& v) override;
  // Adds (or with a negative amount takes back) points, kept within 0 and the full bar; a gain uses
  // up one pending doubled kill.
  void AddExperience(int points);
  void DoubleExperienceFor(int numberOfDeaths) { numberOfDoubleXPDeaths += numberOfDeaths; }
  // The bar's level label becomes "LV " + i; nothing on a bar without a label.
  void SetUIXp(int i);
  // A promotion door waits to be used; none until the promotion doors fill it.
  bool AnyPromotionDoorsActive() const { return false; }

 private:
  Ref<Text> textXp;
};
