/*
 * Exposes a card's values under their member names; the cards carry data and no effects.
 * PassiveManager reads them through pointers to members, counting the flags and adding up the
 * amounts over the cards a player owns.
 */
#include "progression/PassiveCards.h"

#include "engine/base/FieldVisitor.h"
#include "engine/render/Material.h"

CO_REGISTER(PassiveCards, ScriptableObject) {}

void PassiveCards::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("passiveIcon", passiveIcon);
  v.Field("description", description);
  v.Field("forcedDisplayName", forcedDisplayName);
  v.Field("increaseMaxHealth", increaseMaxHealth);
  v.Field("stealHealth", stealHealth);
  v.Field("stealHealthGroin", stealHealthGroin);
  // PassiveManager::ReduceDamage asks only whether this is above zero, so 1 and 5 give the same
  // answer there.
  v.Field("reduceDamage", reduceDamage);
  v.Field("groinPainTime", groinPainTime);
  // Added to a base multiplier of 0.1, so 0.05 here gives 0.15.
  v.Field("comboEfficiency", comboEfficiency);
  v.Field("increaseHealthCombo", increaseHealthCombo);
  // Adds one point of maximum health for each move in the player's list, and again for each
  // further card with this flag.
  v.Field("increaseMaxHealthPerMove", increaseMaxHealthPerMove);
  v.Field("increasePunchDamage", increasePunchDamage);
  v.Field("increaseKickDamage", increaseKickDamage);
  v.Field("increaseHeadDamage", increaseHeadDamage);
  v.Field("enemiesStickToWalls", enemiesStickToWalls);
  v.Field("lucky7DoubleDamage", lucky7DoubleDamage);
  v.Field("corpsesCanFart", corpsesCanFart);
  v.Field("toxicOdours", toxicOdours);
  v.Field("luckyBullet", luckyBullet);
  v.Field("ninjaRun", ninjaRun);
  v.Field("bodyOdour", bodyOdour);
  v.Field("canMissAttackWithoutBreakingCombo", canMissAttackWithoutBreakingCombo);
  v.Field("reRollsHeal", reRollsHeal);
  v.Field("pacifist", pacifist);
  v.Field("clumsyEnemies", clumsyEnemies);
  v.Field("increaseAmmoSupply", increaseAmmoSupply);
  v.Field("drunkenMaster", drunkenMaster);
  v.Field("caffeineHigh", caffeineHigh);
  v.Field("scrounger", scrounger);
  v.Field("screamingCorpses", screamingCorpses);
  v.Field("moreEnemies", moreEnemies);
  v.Field("loudMouth", loudMouth);
  v.Field("rockHard", rockHard);
  v.Field("bigHead", bigHead);
  v.Field("creditTaker", creditTaker);
  v.Field("ignoreFirstDamageOnFloor", ignoreFirstDamageOnFloor);
  v.Field("ignoreAllDamageWhenIdle", ignoreAllDamageWhenIdle);
  v.Field("basicTraining", basicTraining);
  v.Field("dummyPassive", dummyPassive);
  v.Field("isPassiveDiversifier", isPassiveDiversifier);
  v.Field("isPassiveBasic", isPassiveBasic);
  v.Field("isPassiveHumour", isPassiveHumour);
  v.Field("minPromotionLevel", minPromotionLevel);
  v.Field("maxPromotionLevel", maxPromotionLevel);
  // When false, taking the card through AddPassive removes it from the pool.
  v.Field("canRepeat", canRepeat);
  v.Field("onlyAvailableAfter", onlyAvailableAfter);
}
