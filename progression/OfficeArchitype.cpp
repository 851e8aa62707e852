/*
 * Keeps an archetype's data and its progress across runs. The unlock and the trophy are stored in
 * PlayerPrefs under keys built from the asset's name, with a flag in memory beside the unlock key.
 * Health gained in a run travels through DataManager: SaveHealth stores it as a bonus over
 * startingHealth, and StartingHealth adds it back. The named accessors at the end share one cached
 * lookup.
 */
#include "progression/OfficeArchitype.h"

#include <string>

#include "character/PlayerInput.h"
#include "character/Unit.h"
#include "character/UnitManager.h"
#include "combat/Health.h"
#include "engine/base/FieldVisitor.h"
#include "engine/base/LibraryError.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "progression/DataManager.h"
#include "progression/PassiveManager.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(OfficeArchitype, ScriptableEnum) {}

void OfficeArchitype::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("icon", icon);
  v.Field("startingMoves", startingMoves);
  v.Field("commonMoves", commonMoves);
  v.Field("startingPassives", startingPassives);
  v.Field("startingHealth", startingHealth);
  v.Field("description", description);
  v.Field("lockedDescription", lockedDescription);
  v.Field("isPromotionUnlock", isPromotionUnlock);
  v.Field("promotionLevel", promotionLevel);
  v.Field("bossLevel", bossLevel);
  v.Field("avoidWorking", avoidWorking);
  v.Field("isSecret", isSecret);
  v.Field("unlocked", unlocked);
  v.Field("unlockedAtStart", unlockedAtStart);
}

int OfficeArchitype::StartingHealth() const { return startingHealth + DataManager::HealthMaxBonus(); }

// The store is read last, only when both flags are false, and a stored value above zero counts as
// unlocked.
bool OfficeArchitype::IsUnlocked() const { return unlockedAtStart || unlocked || PlayerPrefs::GetInt(UnlockKey()) > 0; }

void OfficeArchitype::Unlock() {
  unlocked = true;
  PlayerPrefs::SetInt(UnlockKey(), 1);
}

// The flag and the key must both go, since IsUnlocked accepts either one.
void OfficeArchitype::Lock() {
  if (unlockedAtStart) return;
  unlocked = false;
  PlayerPrefs::DeleteKey(UnlockKey());
  PlayerPrefs::DeleteKey(TrophyKey());
}

// No trophy reads as -1, so a win at difficulty 0 is still recorded. With 2 stored, an award of 1
// changes nothing.
void OfficeArchitype::AwardTrophy(int difficulty) const {
  if (GetTrophy() < difficulty) PlayerPrefs::SetInt(TrophyKey(), difficulty);
}

int OfficeArchitype::GetTrophy() const { return PlayerPrefs::GetInt(TrophyKey(), -1); }

std::vector<OfficeArchitype*> OfficeArchitype::AllOfficeArchitypes() {
  return ScriptableEnum::GetValues<OfficeArchitype>();
}

namespace {
// Looked up once and kept; looked up again only once the kept value is gone. A value that is not
// packaged is none, so comparing with it never matches.
OfficeArchitype* Named(Ref<OfficeArchitype>& kept, const char* name) {
  if (kept) return kept.get();
  try {
    kept = Ref<OfficeArchitype>(ScriptableEnum::GetValue<OfficeArchitype>(name));
  } catch (const LibraryError&) {
    // A failed lookup is not remembered, so the next call tries the name again.
    return nullptr;
  }
  return kept.get();
}
}  // namespace

// Each expansion has its own static reference, so the archetypes are cached separately and looked
// up on first use.
#define CO_NAMED_ARCHETYPE(Property, AssetName)  \
  OfficeArchitype* OfficeArchitype::Property() { \
    static Ref<OfficeArchitype> kept;            \
    return Named(kept, AssetName);               \
  }
CO_NAMED_ARCHETYPE(AllMovesArchetype, "All Moves Archetype")
CO_NAMED_ARCHETYPE(BadSecretArchetype, "Bad Secret Archetype")
CO_NAMED_ARCHETYPE(BeefCake, "Beef Cake")
CO_NAMED_ARCHETYPE(CaffeineAddict, "Caffeine Addict")
CO_NAMED_ARCHETYPE(Conservative, "Conservative")
CO_NAMED_ARCHETYPE(CustomArchetype, "Custom Archetype")
CO_NAMED_ARCHETYPE(Delegator, "Delegator")
CO_NAMED_ARCHETYPE(EgoManiac, "Ego Maniac")
CO_NAMED_ARCHETYPE(Extrovert, "Extrovert")
CO_NAMED_ARCHETYPE(FirstDay, "First Day")
CO_NAMED_ARCHETYPE(GymArchetype, "Gym Archetype")
CO_NAMED_ARCHETYPE(Handyman, "Handyman")
CO_NAMED_ARCHETYPE(Jogger, "Jogger")
CO_NAMED_ARCHETYPE(Gorvald, "Gorvald")
CO_NAMED_ARCHETYPE(Slob, "Slob")
CO_NAMED_ARCHETYPE(TaskDodger, "Task Dodger")
CO_NAMED_ARCHETYPE(TestingArchetype, "Testing Archetype")
CO_NAMED_ARCHETYPE(TestingArchetypePellin, "Testing Archetype Pellin")
CO_NAMED_ARCHETYPE(TestingArchetypeOstrim, "Testing Archetype Ostrim")
CO_NAMED_ARCHETYPE(TheTemp, "The Temp")
CO_NAMED_ARCHETYPE(Weeb, "Weeb")
#undef CO_NAMED_ARCHETYPE

void OfficeArchitype::SaveHealth() const {
  const UnitManager* units = UnitManager::Instance();
  const Unit* hero = units ? units->GetHero() : nullptr;
  const Health* health = hero ? hero->GetHealth() : nullptr;
  // Without a hero or its health, the bonus already saved stays as it is.
  if (!health) return;
  // With the passives' count of the whole maximum (co-op shares it out), bank that; else the bar's.
  const PlayerInput* input = hero->GetPlayerInput();
  const PassiveManager* passives = PassiveManager::Instance();
  if (std::optional<int> whole =
          passives && input ? passives->BankableMaxHealth(input->PlayerNumber()) : std::nullopt) {
    // With startingHealth 10 and a whole of 16, the bonus becomes 6, and StartingHealth later
    // gives 16 again.
    DataManager::SetHealthMaxBonus(*whole - startingHealth);
    return;
  }
  // The cast drops the fraction, so a maximum of 12.5 over a starting 10 banks 2.
  DataManager::SetHealthMaxBonus(static_cast<int>(health->maxHealth - static_cast<float>(startingHealth)));
}
