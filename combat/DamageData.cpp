/*
 * Turns a kind of hit and the attacker's progress into the damage and knock of one hit. Damage is
 * a sum of base, attacker's bonus, combo level and passive extra, multiplied at the end by the
 * double-damage window. Knock scales the authored force by combo level and, for kinds that ask for
 * it, by the passive extra. A missing manager or counter counts as no bonus.
 */
#include "combat/DamageData.h"

#include "combat/ComboManager.h"
#include "combat/Damage.h"
#include "engine/base/FieldVisitor.h"
#include "progression/PassiveManager.h"

CO_REGISTER(DamageData, ScriptableEnum) {}

void DamageData::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("isHeroDamage", isHeroDamage);
  v.Field("causeStutter", causeStutter);
  v.Field("sourceType", sourceType);
  v.Field("damageType", damageType);
  // Healing is never a kind of hit: a negative base damage is refused.
  v.Field("baseDamage", baseDamage, NumberRange::Between(0, Damage::kMaxAmount));
  v.Field("range", range);
  v.Field("velocitySpeedM", velocitySpeedM);
  v.Field("explosionForce", explosionForce);
  v.Field("spinForce", spinForce);
  v.Field("stun", stun);
  v.Field("extraForce", extraForce);
  v.Field("swishSound", swishSound);
  v.Field("dealDamageToBodySound", dealDamageToBodySound);
  v.Field("reduceFriction", reduceFriction);
  v.Field("canBeOverridenByCounterDamage", canBeOverridenByCounterDamage);
  v.Field("canDamageBothDirections", canDamageBothDirections);
  v.Field("alwaysDamageFacingDirection", alwaysDamageFacingDirection);
  v.Field("alwaysDamageOnContact", alwaysDamageOnContact);
  v.Field("special", special);
  v.Field("endDamagerWhenTravellingWrongDirection", endDamagerWhenTravellingWrongDirection);
  v.Field("scaleExtraForceWithExtraDamage", scaleExtraForceWithExtraDamage);
}

namespace {
// Level 0 covers a missing manager, a player number outside the list and a counter that is gone,
// so callers need no checks of their own.
int ComboLevel(int p) {
  const ComboManager* combos = ComboManager::Instance();
  ComboCounter* c = combos ? combos->Counter(p) : nullptr;
  return c ? c->ComboLevel() : 0;
}
}  // namespace

// The bonus is looked up by source type, not by this particular kind of hit.
int DamageData::GetExtraDamage(int playerNumber) const {
  const PassiveManager* passives = PassiveManager::Instance();
  return passives ? passives->ExtraDamage(sourceType, playerNumber) : 0;
}

int DamageData::GetExtraComboDamage(int playerNumber) const { return isHeroDamage ? ComboLevel(playerNumber) : 0; }

int DamageData::GetHeroDamage(int playerNumber) { return ComboLevel(playerNumber) + 1; }

// The multiplier applies to the whole sum. A hero kind with base 2, bonus 1, combo level 3,
// passive extra 1 and the double-damage window open gives (2 + 1 + 3 + 1) * 2 = 14.
float DamageData::GetDamage(float i, int playerNumber) const {
  // A harmless kind stays harmless whatever the bonuses.
  if (baseDamage + i == 0.0f) return 0.0f;
  const ComboManager* combos = ComboManager::Instance();
  // Without a combo manager the passive extra is left out as well.
  if (!combos) return baseDamage + i;
  const int extra = isHeroDamage && PassiveManager::Instance() ? GetExtraDamage(playerNumber) : 0;
  const int level = GetExtraComboDamage(playerNumber);
  ComboCounter* counter = combos->Counter(playerNumber);
  const int m = isHeroDamage && counter ? counter->GetDamageMultiplier() : 1;
  return (baseDamage + i + static_cast<float>(level) + static_cast<float>(extra)) * static_cast<float>(m);
}

// For a hero kind at combo level 2 with passive extra 2 and scaling on, the factor is 2 + 0.5 + 1
// = 3.5; other kinds stay at 1. z is dropped, so the knock stays in the x-y plane.
Vector3 DamageData::GetExtraForce(int facingDirection, int direction, int playerNumber) const {
  float f = 1.0f;
  if (isHeroDamage && ComboManager::Instance()) f = 2.0f + 0.25f * static_cast<float>(ComboLevel(playerNumber));
  float a = 0.0f;
  if (isHeroDamage && PassiveManager::Instance() && scaleExtraForceWithExtraDamage)
    a = 0.5f * static_cast<float>(GetExtraDamage(playerNumber));
  // Only x takes the side's sign. A side of 0 leaves just the y part of the knock.
  const float s = static_cast<float>(alwaysDamageFacingDirection ? facingDirection : direction);
  return Vector3((f + a) * extraForce.x * s, (f + a) * extraForce.y, 0.0f);
}

// Unlike the sided form, this one keeps the authored direction with its z and starts from a factor
// of 1 for hero kinds too, so level 4 doubles the force.
Vector3 DamageData::GetExtraForce(int playerNumber) const {
  const float level = isHeroDamage ? static_cast<float>(ComboLevel(playerNumber)) : 0.0f;
  Vector3 force = extraForce * (1.0f + 0.25f * level);
  if (scaleExtraForceWithExtraDamage) force += extraForce * (0.33f * static_cast<float>(GetExtraDamage(playerNumber)));
  return force;
}

// The list is built at the first call and kept, so kinds created after that do not appear in it.
const std::vector<DamageData*>& DamageData::AllDamageDatas() {
  static std::vector<DamageData*> all;
  static bool fetched = false;
  if (!fetched) {
    all = ScriptableEnum::GetValues<DamageData>();
    fetched = true;
  }
  return all;
}

namespace {
// A named value, fetched again when its cache is empty or destroyed.
DamageData* Named(Ref<DamageData>& cache, const char* name) {
  if (!cache) cache = Ref<DamageData>(ScriptableEnum::GetValue<DamageData>(name));
  return cache.get();
}
}  // namespace

// Each kind needs a static cache of its own; one placed inside Named would be shared by all the
// names.
DamageData* DamageData::PunchDamage() {
  static Ref<DamageData> cache;
  return Named(cache, "Punch Damage");
}
DamageData* DamageData::KickDamage() {
  static Ref<DamageData> cache;
  return Named(cache, "Kick Damage");
}
DamageData* DamageData::HeadButtDamage() {
  static Ref<DamageData> cache;
  return Named(cache, "HeadButt Damage");
}
DamageData* DamageData::GrenadeDamage() {
  static Ref<DamageData> cache;
  return Named(cache, "Grenade Damage");
}
DamageData* DamageData::GrenadeFireDamage() {
  static Ref<DamageData> cache;
  return Named(cache, "Grenade Fire Damage");
}
DamageData* DamageData::EnemyDamage() {
  static Ref<DamageData> cache;
  return Named(cache, "Enemy Damage");
}
