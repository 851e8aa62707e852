/*
 * Describes one kind of enemy as data and gives access to the kinds by name or as a full list. The
 * named getters share one map of references and AllEnemyTypes keeps its own list; both are filled
 * on first use and refilled when an entry has died. Find bypasses both and searches the registered
 * values each time.
 */
#include "building/EnemyType.h"

#include <algorithm>
#include <map>

#include "building/FloorInfo.h"
#include "engine/base/FieldVisitor.h"
#include "engine/base/LibraryError.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "sound/EffectSoundBank.h"

CO_REGISTER(EnemyType, ScriptableEnum) {}

void EnemyType::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("enemyName", enemyName);
  v.Field("portraitIcon", portraitIcon);
  v.Field("fullBodyIcon", fullBodyIcon);
  v.Field("prefab", prefab);
  v.Field("isBoss", isBoss);
  v.Field("allowedSpawnLocationTypes", allowedSpawnLocationTypes);
  v.Field("forceFloorTypes", forceFloorTypes);
  v.Field("waveDelayPerEnemy", waveDelayPerEnemy);
  v.Field("buttonClickSound", buttonClickSound);
}

namespace {
// The named kinds, kept once looked up; a kept value that is gone is looked up again.
std::map<std::string, Ref<EnemyType>>& Kept() {
  static std::map<std::string, Ref<EnemyType>> kept;
  return kept;
}
std::vector<Ref<EnemyType>>& KeptAll() {
  static std::vector<Ref<EnemyType>> all;
  return all;
}

EnemyType* Named(const char* name) {
  // The first use of a name inserts an empty entry, and the reference lets the next line fill it
  // in place. A lookup that finds nothing leaves it empty, so the following call tries again.
  Ref<EnemyType>& kept = Kept()[name];
  if (!kept) kept = Ref<EnemyType>(ScriptableEnum::GetValue<EnemyType>(name));
  return kept.get();
}
}  // namespace

const std::vector<EnemyType*>& EnemyType::AllEnemyTypes() {
  // This one vector is rewritten by every call, so a caller that needs a lasting list must copy
  // it.
  static std::vector<EnemyType*> all;
  std::vector<Ref<EnemyType>>& kept = KeptAll();
  // One dead entry discards the whole list, since a partial repair could not tell which kind took
  // its place. An empty list also counts as stale.
  const bool stale = kept.empty() || std::any_of(kept.begin(), kept.end(), [](const Ref<EnemyType>& t) { return !t; });
  if (stale) {
    kept.clear();
    for (EnemyType* t : ScriptableEnum::GetValues<EnemyType>()) kept.emplace_back(t);
  }
  all.clear();
  for (const Ref<EnemyType>& t : kept) all.push_back(t.get());
  return all;
}

// The match is exact, including case, and the first hit wins; an unknown name gives null.
EnemyType* EnemyType::Find(const std::string& name) {
  for (EnemyType* t : ScriptableEnum::GetValues<EnemyType>())
    if (t && t->name() == name) return t;
  return nullptr;
}

// The string is both the lookup name and the map key, so the compiler cannot catch a misspelt one.
EnemyType* EnemyType::AxeEnemy() { return Named("AxeEnemy"); }
EnemyType* EnemyType::BasicEnemy() { return Named("BasicEnemy"); }
EnemyType* EnemyType::BigGuyEnemy() { return Named("BigGuyEnemy"); }
EnemyType* EnemyType::EgoEnemy() { return Named("EgoEnemy"); }
EnemyType* EnemyType::FatBoss() { return Named("FatBoss"); }
EnemyType* EnemyType::FatEnemy() { return Named("FatEnemy"); }
EnemyType* EnemyType::HugeBoss() { return Named("HugeBoss"); }
EnemyType* EnemyType::HugeSecurityGuardBoss() { return Named("HugeSecurityGuardBoss"); }
EnemyType* EnemyType::JanitorBoss() { return Named("JanitorBoss"); }
EnemyType* EnemyType::MachineGunEnemy() { return Named("MachineGunEnemy"); }
EnemyType* EnemyType::ManagerBoss() { return Named("ManagerBoss"); }
EnemyType* EnemyType::NinjaBoss() { return Named("NinjaBoss"); }
EnemyType* EnemyType::NinjaEnemy() { return Named("NinjaEnemy"); }
EnemyType* EnemyType::RangedEnemy() { return Named("RangedEnemy"); }
EnemyType* EnemyType::SecurityGuardBoss() { return Named("SecurityGuardBoss"); }
EnemyType* EnemyType::SmallSwoleBoss() { return Named("SmallSwoleBoss"); }
EnemyType* EnemyType::Wait() { return Named("Wait"); }

// Both caches are emptied together, and the next request fills them from the values registered
// then.
CO_RESET_STATICS(EnemyType) {
  Kept().clear();
  KeptAll().clear();
}
