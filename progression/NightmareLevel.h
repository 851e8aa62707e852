#pragma once
#include "core/singletons/SingletonBehaviour.h"

// The intro nightmare level: once seen for a few seconds, or left however early, later careers skip
// it.
class NightmareLevel : public SingletonBehaviour<NightmareLevel> {
  CO_OBJECT(NightmareLevel, SingletonBehaviour<NightmareLevel>)
 public:
  void Fields(FieldVisitor& v) override;
  void Update() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  float _afterTime = 6.0f;
};
