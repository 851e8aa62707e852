#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class ConsiderStickingBodyPart;

// Wears the glue off every sticky part of its character.
class ReduceStickinessOverTime : public Behaviour {
  CO_OBJECT(ReduceStickinessOverTime, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  // Chance to stick lost per second.
  float reduceSpeed = 0.1f;
  std::vector<Ref<ConsiderStickingBodyPart>> stickyParts;
};
