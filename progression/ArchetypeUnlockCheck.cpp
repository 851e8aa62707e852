/*
 * Does its work once, in Start, and nothing without an UnlockManager.
 */
#include "progression/ArchetypeUnlockCheck.h"

#include "progression/UnlockManager.h"

CO_REGISTER(ArchetypeUnlockCheck, Behaviour) {}

void ArchetypeUnlockCheck::Start() {
  if (auto* unlocks = UnlockManager::Instance()) unlocks->UnlockArchetypes();
}
