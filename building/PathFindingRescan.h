#pragma once
#include "engine/scene/Behaviour.h"

// Keeps the path grid's band over the highest hero: once the hero climbs past the band's upper part,
// the grid is centred on the hero's floor and scanned again.
class PathFindingRescan : public Behaviour {
  CO_OBJECT(PathFindingRescan, Behaviour)
 public:
  void Start() override;
  void Update() override;
};
