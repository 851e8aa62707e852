#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class GameObject;

// Lightning over the building: a bolt and a flash every one to three seconds, cycling through the
// bolts in order.
class StormSystem : public Behaviour {
  CO_OBJECT(StormSystem, Behaviour)
 public:
  int LightningCount() const { return _lightningCount; }
  void Update() override;
  void Fields(FieldVisitor& v) override;

 protected:
  void Start() override;

 private:
  GameObject* CurrentBolt() const;
  void ShowStrike(bool show);

  std::vector<Ref<GameObject>> _lighningStrikes;
  Ref<GameObject> _lighningLighting;
  float _lightningFrequency = 2.0f;
  float _lightningCounter = 0.0f;
  int _lightningCount = 0;
  float _lightningFlashCounter = 0.0f;
};
