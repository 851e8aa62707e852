#pragma once
#include "engine/scene/Behaviour.h"

// At the first frame its object climbs out of its parents (once or a few times, or to the scene's
// root), keeping where it is in the world.
class Deparent : public Behaviour {
  CO_OBJECT(Deparent, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;

 private:
  bool _deparentCompletely = false;
  int _deparentTimes = 1;
};
