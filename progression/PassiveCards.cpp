#include "progression/PassiveCards.h"

#include "engine/base/FieldVisitor.h"

CO_REGISTER(PassiveCards, ScriptableObject) {}

void PassiveCards::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("increasePunchDamage", increasePunchDamage);
  v.Field("increaseKickDamage", increaseKickDamage);
  v.Field("increaseHeadDamage", increaseHeadDamage);
  v.Field("reduceDamage", reduceDamage);
  v.Field("stealHealth", stealHealth);
  v.Field("stealHealthGroin", stealHealthGroin);
  v.Field("groinPainTime", groinPainTime);
  v.Field("comboEfficiency", comboEfficiency);
  v.Field("creditTaker", creditTaker);
  v.Field("bigHead", bigHead);
  v.Field("caffeineHigh", caffeineHigh);
  v.Field("rockHard", rockHard);
  v.Field("ignoreFirstDamageOnFloor", ignoreFirstDamageOnFloor);
  v.Field("ignoreAllDamageWhenIdle", ignoreAllDamageWhenIdle);
  v.Field("screamingCorpses", screamingCorpses);
  v.Field("luckyBullet", luckyBullet);
  v.Field("drunkenMaster", drunkenMaster);
  v.Field("toxicOdours", toxicOdours);
  v.Field("corpsesCanFart", corpsesCanFart);
  v.Field("bodyOdour", bodyOdour);
  v.Field("ninjaRun", ninjaRun);
  v.Field("pacifist", pacifist);
  v.Field("clumsyEnemies", clumsyEnemies);
  v.Field("enemiesStickToWalls", enemiesStickToWalls);
  v.Field("canMissAttackWithoutBreakingCombo", canMissAttackWithoutBreakingCombo);
  v.Field("loudMouth", loudMouth);
  v.Field("moreEnemies", moreEnemies);
  v.Field("basicTraining", basicTraining);
}
