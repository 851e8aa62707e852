#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class AnimationMessageData;
class Collision;
class DamageData;
class EffectSoundBank;
class Rigidbody;
class Unit;

// Put on a stamping leg for a moment: when the foot lands on the floor it knocks, stuns and
// (with a damage kind) hurts the enemies within reach on the stamper's floor, tosses loose props
// and makes the stamper hop back. Removes itself after its life.
class StampCollisionTriggerer : public Behaviour {
  CO_OBJECT(StampCollisionTriggerer, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  // The stamper is the unit above the leg, so `unit` is not needed.
  void Setup(Unit* unit, AnimationMessageData* data);

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;

  // The last stamp's time, shared by every stamp.
  static float LastStampTime() { return _lastStampTime; }
  static void SetLastStampTime(float time) { _lastStampTime = time; }
  // Back to the start values at every engine reset between tests (CO_RESET_STATICS).
  static void ResetStatics();

 private:
  void TryStamp(const Collision& collision);
  void HopBack() const;

  // Shared by every stamp of every character: at most one stamp in any 0.4 s.
  static float _lastStampTime;
  float _life = 0.3f;
  Ref<Unit> _unit;
  float _xRange = 2.0f;
  Ref<EffectSoundBank> _sound;
  Ref<DamageData> _damageData;
  std::vector<Rigidbody*> _tossed;
};
