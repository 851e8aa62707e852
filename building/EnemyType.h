#pragma once
#include <memory>
#include <string>
#include <vector>

#include "building/SpawnLocationType.h"
#include "core/enums/ScriptableEnum.h"
#include "engine/base/Ref.h"

class EffectSoundBank;
class FloorInfo;
class GameObject;
class Texture2D;

// A kind of enemy that waves are made of, one asset per kind under "EnemyTypes/". The asset named
// "Wait" is no enemy: in a custom floor's wave list it is a pause, its count in seconds.
class EnemyType : public ScriptableEnum {
  CO_OBJECT(EnemyType, ScriptableEnum)
 public:
  const std::string& EnemyName() const { return enemyName; }
  // The character template its waves spawn; none for "Wait".
  GameObject* Prefab() const { return prefab.get(); }
  bool IsBoss() const { return isBoss; }
  const std::vector<SpawnLocationType>& AllowedSpawnLocationTypes() const { return allowedSpawnLocationTypes; }
  const std::vector<Ref<FloorInfo>>& ForceFloorTypes() const { return forceFloorTypes; }
  float WaveDelayPerEnemy() const { return waveDelayPerEnemy; }
  EffectSoundBank* ButtonClickSound() const { return buttonClickSound.get(); }
  const std::shared_ptr<Texture2D>& PortraitIcon() const { return portraitIcon; }
  const std::shared_ptr<Texture2D>& FullBodyIcon() const { return fullBodyIcon; }

  // Every kind in registry order ("Wait" included), gathered on first use.
  static const std::vector<EnemyType*>& AllEnemyTypes();
  // The named kinds; each is looked up once by its asset name. A missing asset raises the
  // registry's error for an unknown name.
  static EnemyType* AxeEnemy();
  static EnemyType* BasicEnemy();
  static EnemyType* BigGuyEnemy();
  static EnemyType* EgoEnemy();
  static EnemyType* FatBoss();
  static EnemyType* FatEnemy();
  static EnemyType* HugeBoss();
  static EnemyType* HugeSecurityGuardBoss();
  static EnemyType* JanitorBoss();
  static EnemyType* MachineGunEnemy();
  static EnemyType* ManagerBoss();
  static EnemyType* NinjaBoss();
  static EnemyType* NinjaEnemy();
  static EnemyType* RangedEnemy();
  static EnemyType* SecurityGuardBoss();
  static EnemyType* SmallSwoleBoss();
  static EnemyType* Wait();

  // The kind whose asset name is exactly `name`; none when no kind has it.
  static EnemyType* Find(const std::string& name);
  static void ResetStatics();

  void Fields(FieldVisitor& v) override;

 private:
  std::string enemyName;
  std::shared_ptr<Texture2D> portraitIcon;
  std::shared_ptr<Texture2D> fullBodyIcon;
  Ref<GameObject> prefab;
  bool isBoss = false;
  std::vector<SpawnLocationType> allowedSpawnLocationTypes;
  std::vector<Ref<FloorInfo>> forceFloorTypes;
  float waveDelayPerEnemy = 1.0f;
  Ref<EffectSoundBank> buttonClickSound;
};
