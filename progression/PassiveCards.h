#pragma once
#include "engine/assets/ScriptableObject.h"

// A passive card: the bonuses and quirks it gives the player who holds it.
class PassiveCards : public ScriptableObject {
  CO_OBJECT(PassiveCards, ScriptableObject)
 public:
  int increasePunchDamage = 0;
  int increaseKickDamage = 0;
  int increaseHeadDamage = 0;
  int reduceDamage = 0;
  float stealHealth = 0.0f;
  float stealHealthGroin = 0.0f;
  float groinPainTime = 0.0f;
  float comboEfficiency = 0.0f;
  bool creditTaker = false;
  bool bigHead = false;
  bool caffeineHigh = false;
  bool rockHard = false;
  bool ignoreFirstDamageOnFloor = false;
  bool ignoreAllDamageWhenIdle = false;
  bool screamingCorpses = false;
  bool luckyBullet = false;
  bool drunkenMaster = false;
  bool toxicOdours = false;
  bool corpsesCanFart = false;
  bool bodyOdour = false;
  bool ninjaRun = false;
  bool pacifist = false;
  bool clumsyEnemies = false;
  bool enemiesStickToWalls = false;
  bool canMissAttackWithoutBreakingCombo = false;
  bool loudMouth = false;
  bool moreEnemies = false;
  // A third more experience from every gain.
  bool basicTraining = false;

  void Fields(FieldVisitor& v) override;
};
