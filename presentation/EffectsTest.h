#pragma once
#include "character/FactionType.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class CharacterMovement;
class DamageData;
class EffectSoundBank;
class GameObject;
class Rigidbody;
class Unit;

// Developer scene tool: a left click sets off an explosion where the pointer is on the play plane
// (with a camera rumble), a right click drops a sheet of paper there.
class EffectsTest : public Behaviour {
  CO_OBJECT(EffectsTest, Behaviour)
 public:
  void Update() override;
  void Fields(FieldVisitor& v) override;

 private:
  void SpawnAtPointer(GameObject* original, float lifetime, bool explode);

  Ref<Rigidbody> _rb;
  Ref<GameObject> explosionPrefab;
  Ref<GameObject> paperPrefab;
  Ref<DamageData> _damage;
  float _screenshake = 0.7f;
  FactionType _faction = FactionType::Hero;
  Ref<Unit> _unit;
  Ref<CharacterMovement> character;
  Ref<EffectSoundBank> _bodyImpactSound;
};
