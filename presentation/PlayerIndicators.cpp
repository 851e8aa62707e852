/*
 * Looks up arrows by player number in a list filled through Fields.
 */
#include "presentation/PlayerIndicators.h"

#include "engine/base/FieldVisitor.h"
#include "engine/ui/RectTransform.h"

CO_REGISTER(PlayerIndicators, SingletonBehaviour<PlayerIndicators>) {}

void PlayerIndicators::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("indicators", indicators);
}

RectTransform* PlayerIndicators::Indicator(int player) const {
  // Negative numbers must be caught before the cast to size_t, which would make them huge.
  if (player < 0 || player >= static_cast<int>(indicators.size())) return nullptr;
  return indicators[static_cast<size_t>(player)].get();
}
