#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "sound/EffectSoundBank.h"

class BurningObject;

// A character's burning: switches its flame emitters on for a while after a fire hit. Burning
// does no damage of its own.
class CharacterOnFire : public Behaviour {
  CO_OBJECT(CharacterOnFire, Behaviour)
 public:
  void Fields(FieldVisitor& v) override;
  // Burns for `time` seconds, replacing any time left.
  void StartBurning(float time);
  bool IsBurning() const { return _burnTime > 0.0f; }
  float BurnTime() const { return _burnTime; }

  void Update() override;

 protected:
  void Awake() override;

 private:
  void SetEmitters(bool on);
  Ref<EffectSoundBank> _catchFire;
  std::vector<Ref<BurningObject>> _burningObjects;
  float _burnTime = 0.0f;
};
