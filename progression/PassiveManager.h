#pragma once
#include <map>
#include <vector>

#include "combat/DamageType.h"
#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"

class GameObject;
class PassiveCards;

// The players' active passive cards and the questions the fighters ask of them.
class PassiveManager : public SingletonBehaviour<PassiveManager> {
  CO_OBJECT(PassiveManager, SingletonBehaviour<PassiveManager>)
 public:
  std::map<int, std::vector<Ref<PassiveCards>>> activePassiveDictionary;

  void Fields(FieldVisitor& v) override;

  // One player: true when an active card of player `p` has the flag.
  bool AreOdoursToxic(int p) const;
  bool DoesHeroSmellBad(int p) const;
  bool HasBigHead(int p) const;
  bool HasNinjaRun(int p) const;
  bool HasLoudMouth(int p) const;
  bool CanMissOneMove(int p) const;
  bool HasDrunkenMaster(int p) const;
  bool CanCorpsesFart(int p) const;
  // A card of player `p` steals health with groin hits.
  bool HasGroinVampirePassive(int p) const;
  float ExtraGroinPain(int p) const;
  bool IgnoreDamageWhenIdle(int p) const;
  bool IsRockHard(int p) const;
  bool IsPacifist(int p) const;
  bool ReduceDamage(int p) const;
  // Any player holds a screaming-corpses card.
  bool ScreamingCorpses() const;
  // Any player holds a basic-training card.
  bool HasBasicTraining() const;
  // Any player holds a clumsy-enemies card.
  bool EnemiesAreClumsy() const;
  // Any player holds a card that makes stunned enemies stick to walls.
  bool EnemiesStickToWalls() const;
  // True when player `p`'s double-damage window is open and a card has caffeineHigh.
  bool HasCaffeineHigh(int p) const;
  // True once per floor above the last one where it fired, for an ignoreFirstDamageOnFloor card.
  bool CanIgnoreDamage(int p);
  // True for a more-enemies card of player `p` on a floor at least 3 above the last one where it
  // fired, which the floor then becomes.
  bool HasMoreEnemies(int p);
  int HowMuchCreditIsTaken(int p) const;
  // The punch, kick or head bonus of player `p`'s cards for the source; 0 for other sources.
  int ExtraDamage(DamageSourceType sourceType, int p) const;
  // Heals player `p`'s hero by the cards' stealHealth.
  void VampirePassive(int p) const;
  // Heals player `p`'s hero by the cards' stealHealthGroin.
  void GroinVampirePassive(int p) const;
  // A kill by player `p` may drop a lucky-bullet pickup at `position`: a chance of 0.2 per card.
  void ConsiderSpawningLuckyBullet(Vector3 position, int p) const;
  // Extra maximum ammunition of every gun, shared by all players.
  int ExtraMaxAmmo() const { return _extraMaxAmmo; }

 private:
  friend class MoveListTestAccess;
  // The pickup a lucky kill may drop.
  Ref<GameObject> _luckyBulletPrefab;
  std::map<int, int> _ignoreDamageFloor;
  int _highestExtraEnemyFloor = -1;
  int _extraMaxAmmo = 0;
  bool Any(int p, bool PassiveCards::*flag) const;
  bool AnyPlayer(bool PassiveCards::*flag) const;
  float Sum(int p, float PassiveCards::*value) const;
  void HealHero(int p, float amount) const;
};
