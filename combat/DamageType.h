/*
 * Classifies a hit twice, by the way it hurts and by what dealt it, and gives both enums the names
 * used for authored data and logs.
 */
#pragma once
#include <cstdint>

#include "engine/base/FieldVisitor.h"

/* The numbers are written out, so adding a value between others does not shift them. */
enum class DamageType : int32_t {
  None = 0,
  Melee = 1,
  OutOfBounds = 2,
  Bullet = 3,
  Electric = 4,
  Panic = 5,
  Force = 6,
  Slap = 7,
  Fire = 8,
  Strangle = 9
};
/* A new enum value needs an entry here too, or lookups by value find no name. */
CO_ENUM_NAMES(DamageType, {DamageType::None, "None"}, {DamageType::Melee, "Melee"},
              {DamageType::OutOfBounds, "OutOfBounds"}, {DamageType::Bullet, "Bullet"},
              {DamageType::Electric, "Electric"}, {DamageType::Panic, "Panic"}, {DamageType::Force, "Force"},
              {DamageType::Slap, "Slap"}, {DamageType::Fire, "Fire"}, {DamageType::Strangle, "Strangle"});

enum class DamageSourceType : int32_t { None = 0, Arm = 1, Leg = 2, Projectile = 3, Weapon = 4, Head = 5 };
CO_ENUM_NAMES(DamageSourceType, {DamageSourceType::None, "None"}, {DamageSourceType::Arm, "Arm"},
              {DamageSourceType::Leg, "Leg"}, {DamageSourceType::Projectile, "Projectile"},
              {DamageSourceType::Weapon, "Weapon"}, {DamageSourceType::Head, "Head"});
