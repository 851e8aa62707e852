/*
 * Brings the records up to date through DataManager and writes them to the text meshes, skipping a
 * mesh that is not set.
 */
#include "progression/SetChiSoMax.h"

#include <string>

#include "engine/base/FieldVisitor.h"
#include "engine/render/TextMesh.h"
#include "progression/DataManager.h"

CO_REGISTER(SetChiSoMax, Behaviour) {}

void SetChiSoMax::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("textLevelMax", textLevelMax);
  v.Field("textEnemiesMax", textEnemiesMax);
  v.Field("textBossMax", textBossMax);
}

void SetChiSoMax::SetMaxIndex() {
  // Must run before the texts are built, or they would show the old records. A floor record of 4
  // reads "12 FLOOR".
  DataManager::SetIndexMax();
  // A level is three floors.
  if (TextMesh* t = textLevelMax.get()) t->SetText(std::to_string(DataManager::HighLestFloor() * 3) + " FLOOR");
  if (TextMesh* t = textEnemiesMax.get()) t->SetText(std::to_string(DataManager::EnemiesKillMax()) + " ENEMIES");
  if (TextMesh* t = textBossMax.get()) t->SetText(std::to_string(DataManager::BossKillMax()) + " BOSS");
}
