#pragma once
#include "engine/scene/Behaviour.h"

// The intro nightmare level: once seen for a few seconds, or left however early, later careers skip
// it.
class NightmareLevel : public Behaviour {
  CO_OBJECT(NightmareLevel, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Update() override;

 protected:
  void OnDestroy() override;

 private:
  float _afterTime = 6.0f;
};
