#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/DamageType.h"
#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"
#include "engine/base/Signal.h"
#include "engine/math/Vector3.h"

class CharacterMovement;
class EffectSoundBank;
class GameObject;
class PassiveCards;
class Text;

// The players' owned passive cards, the questions the fighters ask of them, the numbers they change
// (maximum health, combo multiplier, maximum ammunition, head size) and the three-card offer.
class PassiveManager : public SingletonBehaviour<PassiveManager> {
  CO_OBJECT(PassiveManager, SingletonBehaviour<PassiveManager>)
 public:
  // Owned passives by player number.
  std::map<int, std::vector<Ref<PassiveCards>>> activePassiveDictionary;
  // The passive cards on screen; a card adds itself when it starts.
  std::vector<Ref<GameObject>> activePassiveList;

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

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
  // The sum of player `p`'s extra ammunition supply.
  int ExtraAmmo(int p) const;
  // `movesListCount` for every per-move health card of player `p`.
  int CalculateIncreasedMaxHealth(int movesListCount, int p) const;
  // Any player holds a screaming-corpses card.
  bool ScreamingCorpses() const;
  // Any player holds a basic-training card.
  bool HasBasicTraining() const;
  // Any player holds a clumsy-enemies card.
  bool EnemiesAreClumsy() const;
  // Any player holds a card that makes stunned enemies stick to walls.
  bool EnemiesStickToWalls() const;
  // Any player holds a scrounger card.
  bool IsAScrounger() const;
  // Some player owns that very asset.
  bool AlreadyHasPassive(const PassiveCards* otherPassive) const;
  // True when player `p`'s double-damage window is open and a card has caffeineHigh.
  bool HasCaffeineHigh(int p) const;
  // True once per floor above the last one where it fired (for any player), for an
  // ignoreFirstDamageOnFloor card.
  bool CanIgnoreDamage(int p);
  // True for a more-enemies card of player `p` on a floor at least 3 above the last one where it
  // fired, which the floor then becomes.
  bool HasMoreEnemies(int p);
  int HowMuchCreditIsTaken(int p) const;
  // The punch, kick or head bonus of player `p`'s cards for the source; 0 for other sources.
  int ExtraDamage(DamageSourceType sourceType, int p) const;
  // Extra maximum ammunition of every gun, shared by all players.
  int ExtraMaxAmmo() const { return _extraMaxAmmo; }

  // Heals player `p`'s hero by the cards' stealHealth.
  void VampirePassive(int p) const;
  // Heals player `p`'s hero by the cards' stealHealthGroin.
  void GroinVampirePassive(int p) const;
  // Heals player `p`'s hero by 6 for each re-roll healing card.
  void PerformReroll(int p) const;
  // A kill by player `p` may drop a lucky-bullet pickup at `position`: a chance of 0.2 per card.
  void ConsiderSpawningLuckyBullet(Vector3 position, int p) const;
  // From the sixth move of a combo on, each new move heals the first hero by 0.1 with a card.
  void IncreaseHealthCombo(int comboCount, int p);

  // Every hero's maximum health from its archetype, the per-move cards and its extra health,
  // shared out between the players; a rise heals by the difference.
  void CalculateHeroMaxHealth();
  // The maximum health of player `p` before it was shared out, less the per-move cards (which
  // follow the move list and are counted afresh), as last computed; none before the first.
  std::optional<int> BankableMaxHealth(int p) const;
  // Every combo counter's multiplier: 0.1 plus player `p`'s combo efficiency.
  void SetComboMultiplier(int p);
  // The extra maximum ammunition from player `p`'s supply cards; the moves follow a change.
  void CalculateMaxAmmo(int p);
  // Combo multiplier, big heads and ammunition for player `p`; with `health` also maximum health.
  void ApplyStartingPassives(int p, bool health);
  void AddPassiveDictionary(int playerInt);
  // Player `p` takes `passive`: it joins the owned list (and leaves the pool unless it can repeat),
  // its extra health goes to the hero, and maximum health, combo multiplier, head and ammunition
  // follow.
  void AddPassive(int p, PassiveCards* passive);

  void SetCardDesciption(bool isOn, int playerInt);
  void SetCardDescriptionText(int playerInt, const std::string& text);
  void RemovePassiveCards();
  // Shows up to three cards from `emptyPassiveCard`, one per passive of PickPassiveOffer; each new
  // card is announced on passiveCardCreated (the card screen gives it its passive there).
  void Choose3PassCardUpgrades();
  // Up to three distinct passives drawn from the filtered pool (the dummy passive when the filters
  // leave none).
  std::vector<PassiveCards*> PickPassiveOffer();
  Signal<GameObject*, PassiveCards*> passiveCardCreated;

  const std::vector<Ref<PassiveCards>>& PassiveList() const { return passiveList; }
  // Takes a passive that cannot repeat out of the pool.
  void RemoveFromPool(const PassiveCards* passive);
  void AddToPool(PassiveCards* passive);
  PassiveCards* DummyPassive() const { return dummyPassive.get(); }
  void SetDummyPassive(PassiveCards* passive);
  bool HasShownClumsyEnemies() const { return _hasShownClumsyEnemies; }
  void SetHasShownClumsyEnemies() { _hasShownClumsyEnemies = true; }

  // A developer's passive, by asset name, given to every player of the next run scene.
  static void SetForcedPassive(const std::string& name) { _forcedPassive = name; }
  static const std::string& ForcedPassive() { return _forcedPassive; }
  static void ResetStatics();

 private:
  friend class MoveListTestAccess;
  std::vector<Ref<PassiveCards>> passiveList;
  Ref<PassiveCards> dummyPassive;
  Ref<GameObject> emptyPassiveCard;
  std::vector<Ref<Text>> cardDescription;
  // The pickup a lucky kill may drop.
  Ref<GameObject> _luckyBulletPrefab;
  Ref<EffectSoundBank> _moveUpSound;
  int currentCombo = 0;
  int _lastCalculatedMaxHealth = 0;
  std::map<int, int> _bankableMaxHealth;
  // The saved health bonus as the scene began: a ride banks this scene's gains, which the hero
  // still carries, so they are not counted twice before the next scene.
  int _sceneHealthBonus = 0;
  bool _hasShownClumsyEnemies = false;
  int _highestExtraEnemyFloor = -1;
  int _highestIgnoreDamageFloor = -1;
  int _extraMaxAmmo = 0;
  static inline std::string _forcedPassive;

  const std::vector<Ref<PassiveCards>>* Owned(int p) const;
  bool Any(int p, bool PassiveCards::*flag) const;
  bool AnyPlayer(bool PassiveCards::*flag) const;
  int Count(int p, bool PassiveCards::*flag) const;
  float Sum(int p, float PassiveCards::*value) const;
  int Sum(int p, int PassiveCards::*value) const;
  void HealHero(int p, float amount) const;
  void GiveForcedPassive();

 protected:
  void Awake() override;
};
