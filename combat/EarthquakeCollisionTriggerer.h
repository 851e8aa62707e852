#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class Collision;
class Rigidbody;
class Unit;

// Put on each limb of a slamming character for a moment: the first limb to hit the floor knocks
// and stuns every enemy on the slammer's floor and tosses the loose props there. Removes itself
// after its life.
class EarthquakeCollisionTriggerer : public Behaviour {
  CO_OBJECT(EarthquakeCollisionTriggerer, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter(const Collision& collision) override;

  // The last quake's time, shared by every quake.
  static float LastEarthquakeTime() { return _lastEarthquakeTime; }
  static void SetLastEarthquakeTime(float time) { _lastEarthquakeTime = time; }
  // Back to the start values at every engine reset between tests (CO_RESET_STATICS).
  static void ResetStatics();

 private:
  // Shared by every quake of every character: at most one quake in any 0.6 s.
  static float _lastEarthquakeTime;
  float _life = 0.6f;
  Ref<Unit> _unit;
  std::vector<Rigidbody*> _tossed;
};
