#pragma once
#include "building/IUsable.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class ImpactSoundBank;
class ImpactSounds;
class Transform;

// An office water cooler: a few sips, its water level easing down with each, and a hollow knock
// once it is empty.
class WaterCooler : public Behaviour, public IUsable {
  CO_OBJECT(WaterCooler, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;

  // One sip; refused once it is dry.
  void Use(CharacterMovement* character) override;
  bool CanUse() override { return _sipsRemaining > 0; }
  float WaterLevel() const { return _waterLevel; }
  float TargetWaterLevel() const { return _targetWaterLevel; }

  void Awake() override;
  void Update() override;

 private:
  friend class PropsTestAccess;
  void ShowLevel();

  int _sipsTotal = 3;
  int _sipsRemaining = 2;
  Ref<ImpactSoundBank> _emptyImpactSounds;
  float _waterLevel = 0.5f;
  float _targetWaterLevel = 0.5f;
  // The water inside: its height follows the level.
  Ref<Transform> _liquid;
  Ref<ImpactSounds> _impactSounds;
  Vector3 _fullScale = Vector3::one;
  Vector3 _fullPosition;
};
