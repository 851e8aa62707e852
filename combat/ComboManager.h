#pragma once
#include <vector>

#include "combat/ComboCounter.h"
#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"

// The players' combo counters, by player number.
class ComboManager : public SingletonBehaviour<ComboManager> {
  CO_OBJECT(ComboManager, SingletonBehaviour<ComboManager>)
 public:
  // The number of players, taken at the first frame.
  int playerNumber = 0;
  // Index = player number.
  std::vector<Ref<ComboCounter>> comboCounters;

  void Fields(FieldVisitor& v) override;
  void Start() override;

  // Player `p`'s counter; none for a number outside the list or a counter that is gone.
  ComboCounter* Counter(int p) const {
    return p >= 0 && p < static_cast<int>(comboCounters.size()) ? comboCounters[p].get() : nullptr;
  }
};
