#pragma once
#include <vector>

#include "core/singletons/SingletonBehaviour.h"

class CharacterMovement;

// One player's combo: its level (0 to 4) and the double-damage window. The counting itself (hits,
// misses, decay) comes with the combo counter's own behaviour.
class ComboCounter {
 public:
  int level = 0;
  // 1, or 2 while the double-damage window is open.
  int GetDamageMultiplier() const { return _doubleDamageTime > 0.0f ? 2 : 1; }
  void SetDoubleDamageFor(float time) { _doubleDamageTime = time; }
  void ResetDamageMultiplier() { _doubleDamageTime = 0.0f; }
  void IncreaseComboCount(int amount) { _comboCount += amount; }
  void ResetComboCount(CharacterMovement*) { _comboCount = 0; }
  int ComboCount() const { return _comboCount; }

 private:
  float _doubleDamageTime = 0.0f;
  int _comboCount = 0;
};

// The players' combo counters, by player number.
class ComboManager : public SingletonBehaviour<ComboManager> {
  CO_OBJECT(ComboManager, SingletonBehaviour<ComboManager>)
 public:
  std::vector<ComboCounter> comboCounters = std::vector<ComboCounter>(2);

  // Player `p`'s counter; none for a number outside the list.
  ComboCounter* Counter(int p) {
    return p >= 0 && p < static_cast<int>(comboCounters.size()) ? &comboCounters[p] : nullptr;
  }
};
