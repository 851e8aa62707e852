/*
 * Declares the shared lookup through which a character finds its arrow.
 */
#pragma once
#include <vector>

#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"

class RectTransform;

// The HUD's off-screen arrows, one per player number.
class PlayerIndicators : public SingletonBehaviour<PlayerIndicators> {
  CO_OBJECT(PlayerIndicators, SingletonBehaviour<PlayerIndicators>)
 public:
  void Fields(FieldVisitor& v) override;
  // Null for a number outside the list, so callers must check the result.
  RectTransform* Indicator(int player) const;

 private:
  // The position in the list is the player number.
  std::vector<Ref<RectTransform>> indicators;
};
