#pragma once
#include <memory>
#include <string>

#include "engine/assets/ScriptableObject.h"
#include "engine/base/Ref.h"

class Material;

// A passive card: the bonuses and quirks it gives the player who holds it, and when the offer may
// show it.
class PassiveCards : public ScriptableObject {
  CO_OBJECT(PassiveCards, ScriptableObject)
 public:
  // The card's picture (a flat interface material: its colour is the icon).
  std::shared_ptr<Material> passiveIcon;
  std::string description;
  std::string forcedDisplayName;
  // Extra health for the hero when the card is taken.
  int increaseMaxHealth = 0;
  float stealHealth = 0.0f;
  float stealHealthGroin = 0.0f;
  int reduceDamage = 0;
  float groinPainTime = 0.0f;
  float comboEfficiency = 0.0f;
  bool increaseHealthCombo = false;
  bool increaseMaxHealthPerMove = false;
  int increasePunchDamage = 0;
  int increaseKickDamage = 0;
  int increaseHeadDamage = 0;
  bool enemiesStickToWalls = false;
  bool lucky7DoubleDamage = false;
  bool corpsesCanFart = false;
  bool toxicOdours = false;
  bool luckyBullet = false;
  bool ninjaRun = false;
  bool bodyOdour = false;
  bool canMissAttackWithoutBreakingCombo = false;
  bool reRollsHeal = false;
  bool pacifist = false;
  bool clumsyEnemies = false;
  int increaseAmmoSupply = 0;
  bool drunkenMaster = false;
  bool caffeineHigh = false;
  bool scrounger = false;
  bool screamingCorpses = false;
  bool moreEnemies = false;
  bool loudMouth = false;
  bool rockHard = false;
  bool bigHead = false;
  bool creditTaker = false;
  bool ignoreFirstDamageOnFloor = false;
  bool ignoreAllDamageWhenIdle = false;
  // A third more experience from every gain.
  bool basicTraining = false;
  bool dummyPassive = false;
  bool isPassiveDiversifier = false;
  bool isPassiveBasic = false;
  bool isPassiveHumour = false;
  // Offered while minPromotionLevel <= promotion level < maxPromotionLevel.
  int minPromotionLevel = 0;
  int maxPromotionLevel = 9999;
  bool canRepeat = false;
  // Offered only once some player holds this one.
  Ref<PassiveCards> onlyAvailableAfter;

  // The card's title: forcedDisplayName when set, else the asset's name.
  std::string DisplayName() const { return forcedDisplayName.empty() ? name() : forcedDisplayName; }
  bool IsInPromotionRange(int promotionLevel) const {
    return minPromotionLevel <= promotionLevel && promotionLevel < maxPromotionLevel;
  }

  void Fields(FieldVisitor& v) override;
};
