#pragma once
// The colours' private fields for tests: the faction materials a small fixture plants, and the
// colour, flash and fade state the checks read.
#include <memory>

#include "character/CharacterColors.h"

struct CharacterColorsAccess {
  static std::shared_ptr<Material>& EnemyMaterial(CharacterColors* c) { return c->_enemyMaterial; }
  static std::shared_ptr<Material>& EnemyTieMaterial(CharacterColors* c) { return c->_enemyTieMaterial; }
  static std::shared_ptr<Material>& EnemyWeaponMaterial(CharacterColors* c) { return c->_enemyWeaponMaterial; }
  static std::shared_ptr<Material>& NeutralMaterial(CharacterColors* c) { return c->_neutralMaterial; }
  static Color CurrentColor(const CharacterColors* c) { return c->_color; }
  static Color EnemyColor(const CharacterColors* c) { return c->_enemyColor; }
  static Color EmissiveColor(const CharacterColors* c) { return c->_emmissiveColor; }
  static float FadeCounter(const CharacterColors* c) { return c->_fadeCounter; }
  static bool GrowingBrighter(const CharacterColors* c) { return c->_growingBrighter; }
};
