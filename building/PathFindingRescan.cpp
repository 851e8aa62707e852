/*
 * Checks the highest hero's height each frame and moves the path grid up before the hero runs out
 * of cells.
 */
#include "building/PathFindingRescan.h"

#include <cmath>
#include <string>

#include "building/Floors.h"
#include "building/PathGrid.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "engine/base/Debug.h"

CO_REGISTER(PathFindingRescan, Behaviour) {}

void PathFindingRescan::Start() {
  if (auto* grid = PathGrid::Instance()) Debug::Log("path grid depth " + std::to_string(grid->Depth()));
}

void PathFindingRescan::Update() {
  auto* grid = PathGrid::Instance();
  auto* units = UnitManager::Instance();
  if (!grid || !units) return;
  const Unit* hero = units->GetHighestHero();
  if (!hero) return;
  const float y = hero->Position().y;
  // With a depth of 120 the grid ends 60 above its centre and this passes beyond 20.
  if (y <= grid->CenterY() + static_cast<float>(grid->Depth()) - 100.0f) return;
  // The centre must be set first, because Rescan places its rows around it.
  grid->SetCenterY(std::trunc(y / Floors::kHeight) * Floors::kHeight);
  grid->Rescan();
  Debug::Log("path grid depth " + std::to_string(grid->Depth()));
}
