#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventHandlers.h"

// Grows the selected element a little, so keyboard and pad players see where they are.
class ScaleUIOnSelect : public Behaviour, public ISelectHandler, public IDeselectHandler {
  CO_OBJECT(ScaleUIOnSelect, Behaviour)
 public:
  void OnSelect(BaseEventData& e) override;
  void OnDeselect(BaseEventData& e) override;
  void Fields(FieldVisitor& v) override;

 private:
  void ScaleTo(float scale);
  float scaledValue = 1.25f;
  float scaleDuration = 0.2f;
};
