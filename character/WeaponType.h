/*
 * Fixes the number of each held object and gives every number a printable name. Code that knows
 * the object uses the enumerator, while data that carries a bare number relies on the values
 * staying as they are.
 */
#pragma once
#include <cstdint>

#include "engine/base/FieldVisitor.h"

// The held objects by number; states show them by value, animation events by number.
enum class WeaponType : int32_t {
  // Each value is written out because animation events store the number: inserting or renumbering
  // an entry would make existing events pick another object.
  None = 0,
  Pistol = 1,
  Axe = 2,
  MachineGun = 3,
  Stapler = 4,
  CoffeeMug = 5,
  ThrowingKnife = 6,
  TaserGun = 7,
  NinjaStar = 8,
  Hammer = 9,
  CoffeeMugDrink = 10,
  DeliveryBox = 11,
  MiniGun = 12,
  Chainsaw = 13,
  Hadoken = 14,
  Banana = 15,
  RedBullDrink = 16,
  GlueGun = 17,
  MailBomb = 18,
  PistolSuicide = 19,
  PaperCupDrink = 20,
};
// The table repeats the enumerators by hand, 21 pairs for 0 to 20, so a new value needs a line in
// both places.
CO_ENUM_NAMES(WeaponType, {WeaponType::None, "None"}, {WeaponType::Pistol, "Pistol"}, {WeaponType::Axe, "Axe"},
              {WeaponType::MachineGun, "MachineGun"}, {WeaponType::Stapler, "Stapler"},
              {WeaponType::CoffeeMug, "CoffeeMug"}, {WeaponType::ThrowingKnife, "ThrowingKnife"},
              {WeaponType::TaserGun, "TaserGun"}, {WeaponType::NinjaStar, "NinjaStar"}, {WeaponType::Hammer, "Hammer"},
              {WeaponType::CoffeeMugDrink, "CoffeeMugDrink"}, {WeaponType::DeliveryBox, "DeliveryBox"},
              {WeaponType::MiniGun, "MiniGun"}, {WeaponType::Chainsaw, "Chainsaw"}, {WeaponType::Hadoken, "Hadoken"},
              {WeaponType::Banana, "Banana"}, {WeaponType::RedBullDrink, "RedBullDrink"},
              {WeaponType::GlueGun, "GlueGun"}, {WeaponType::MailBomb, "MailBomb"},
              {WeaponType::PistolSuicide, "PistolSuicide"}, {WeaponType::PaperCupDrink, "PaperCupDrink"});
