#pragma once
#include "core/singletons/SingletonBehaviour.h"

// The one owner of the engine's time scale and of the physics step during play: eases toward a
// target scale in each physics step, snaps, and holds hit-stops (stutters) in real time.
class TimeManager : public SingletonBehaviour<TimeManager> {
  CO_OBJECT(TimeManager, SingletonBehaviour<TimeManager>)
 public:
  float stutterTime = 0.0f;
  float fixTime = 1.0f;
  float fixTime1 = 1.0f;

  void Fields(FieldVisitor& v) override;

  bool IsPaused() const { return _targetScale <= 0.1f; }
  bool IsSlowMo() const { return _targetScale > 0.3f && _targetScale <= 0.9f; }

  void LerpTimeScaleTo(float scale);
  void SnapTimeScaleTo(float scale);
  void TrySnapTimeScaleTo(float scale);
  void FreezeTime();
  void UnfreezeTime();
  void Stutter(float duration = 0.06f);

  void Start() override;
  // The developer keys: F1 to F4 toggle between normal speed and a fixed slow speed, F6 between
  // normal speed and an ease almost to a stop.
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  friend struct TimeManagerAccess;
  void SetStepFor(float scale);
  void ToggleSnap(float slow);

  float _targetScale = 1.0f;
  float _stutterTimeLeft = 0.0f;
  float _preStutterTimescale = 0.0f;
  bool _stuttering = false;
  bool _adjustFixedDeltaTimeWithTimeScale = false;
  float _lowerTimestepInitiallyTo = 0.02f;
};
