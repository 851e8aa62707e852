#include "progression/PassiveManager.h"

#include "progression/PassiveCards.h"

CO_REGISTER(PassiveManager, SingletonBehaviour<PassiveManager>) {}

bool PassiveManager::Any(int p, bool PassiveCards::*flag) const {
  auto it = activePassiveDictionary.find(p);
  if (it == activePassiveDictionary.end()) return false;
  for (const Ref<PassiveCards>& card : it->second)
    if (card && (*card).*flag) return true;
  return false;
}

bool PassiveManager::AreOdoursToxic(int p) const { return Any(p, &PassiveCards::toxicOdours); }
bool PassiveManager::HasBigHead(int p) const { return Any(p, &PassiveCards::bigHead); }
bool PassiveManager::HasNinjaRun(int p) const { return Any(p, &PassiveCards::ninjaRun); }
bool PassiveManager::IgnoreDamageWhenIdle(int p) const { return Any(p, &PassiveCards::ignoreAllDamageWhenIdle); }
