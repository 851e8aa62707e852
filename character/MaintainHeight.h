#pragma once
#include <cstdint>

#include "character/LayerMasks.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class Rigidbody;

// Holds the torso at its standing height above the ground with a spring; the ground is found by a
// sphere cast straight down every physics step.
class MaintainHeight : public Behaviour {
  CO_OBJECT(MaintainHeight, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;

  // Wanted height of the torso above the ground.
  float height = 1.0f;
  // Spring strength.
  float force1 = 800.0f;
  // Height of the last ground hit.
  float groundHeight = 0.0f;
  float originalMaintainHeight = 1.0f;

  void SetHeightOffset(float offset) { height = originalMaintainHeight + offset; }
  int32_t LayerMask() const { return _layerMask; }

  // Ground layers: heroes may also stand on enemies.
  static constexpr int32_t kGroundMask = LayerMasks::Ground;
  static constexpr int32_t kGroundAndEnemyMask = LayerMasks::Ground | LayerMasks::Enemy;
  // The probe's sphere and its reach.
  static constexpr float kProbeRadius = 0.2f;
  static constexpr float kProbeLength = 500.0f;

  // Engine hooks.
 public:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  int32_t _layerMask = kGroundMask;
  Ref<Rigidbody> _rigidbody;
};
