#pragma once
#include "core/singletons/SingletonBehaviour.h"

// The heads-up display's parent: slides it away at the victory, or drops it out of sight at once in a
// story scene, which shows no display.
class HUDHolder : public SingletonBehaviour<HUDHolder> {
  CO_OBJECT(HUDHolder, SingletonBehaviour<HUDHolder>)
 public:
  // From now on the display sinks 90 units a second of game time, until the scene ends.
  void Hide() { _hiding = true; }
  void QuickHide();
  bool IsHiding() const { return _hiding; }
  void Update() override;
  void Fields(FieldVisitor& v) override;

 private:
  bool _hiding = false;
};
