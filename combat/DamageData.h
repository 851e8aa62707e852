#pragma once
#include <string>
#include <vector>

#include "combat/DamageType.h"
#include "core/enums/ScriptableEnum.h"
#include "core/enums/ScriptableEnumMask.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "sound/EffectSoundBank.h"

// A named kind of hit ("Punch Damage", "Fall Damage" ...): base damage, knock and the flags the hit
// volumes read, and the damage and knock of one hit from the attacker's combo level and passives.
class DamageData : public ScriptableEnum {
  CO_OBJECT(DamageData, ScriptableEnum)
 public:
  bool isHeroDamage = true;
  bool causeStutter = false;
  DamageSourceType sourceType = DamageSourceType::None;
  DamageType damageType = DamageType::Melee;
  float baseDamage = 1.0f;
  float range = 0.25f;
  float velocitySpeedM = 1.0f;
  float explosionForce = 0.0f;
  float spinForce = 0.0f;
  bool stun = false;
  Vector3 extraForce = Vector3(1, 0, 0);
  Ref<EffectSoundBank> swishSound;
  Ref<EffectSoundBank> dealDamageToBodySound;
  bool reduceFriction = false;
  bool canBeOverridenByCounterDamage = false;
  bool canDamageBothDirections = false;
  bool alwaysDamageFacingDirection = false;
  bool alwaysDamageOnContact = false;
  bool special = false;
  bool endDamagerWhenTravellingWrongDirection = false;
  bool scaleExtraForceWithExtraDamage = false;

  void Fields(FieldVisitor& v) override;

  // `i` is the attacker's own damage bonus.
  float GetDamage(float i, int playerNumber) const;
  float BaseDamage(float i) const { return baseDamage + i; }
  int GetExtraDamage(int playerNumber) const;
  int GetExtraComboDamage(int playerNumber) const;
  static int GetHeroDamage(int playerNumber);
  Vector3 GetExtraForce(int facingDirection, int direction, int playerNumber) const;
  Vector3 GetExtraForce(int playerNumber) const;

  static const std::vector<DamageData*>& AllDamageDatas();
  // The kinds the game's data names; each looks itself up once by its asset name.
  static DamageData* PunchDamage();
  static DamageData* KickDamage();
  static DamageData* HeadButtDamage();
  static DamageData* GrenadeDamage();
  static DamageData* GrenadeFireDamage();
  static DamageData* EnemyDamage();
};

// A set of damage kinds for authored data.
class DamageDataMask : public ScriptableEnumMask<DamageData> {};
