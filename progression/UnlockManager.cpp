/*
 * Keeps unlock state in step between three places: its own arrays, the archetype objects and
 * PlayerPrefs. Awake sizes the flag array and calls LoadUnlocks; UnlockArchetypes later compares
 * the career counters of PlayerPromotion with each archetype's thresholds and ends in SaveUnlocks.
 * Flags and archetypes are matched by array position, and that position is also part of the saved
 * key, so reordering the archetypes hands saved progress to different ones.
 */
#include "progression/UnlockManager.h"

#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/platform/PlayerPrefs.h"
#include "progression/GameProgressManager.h"
#include "progression/OfficeArchitype.h"
#include "progression/PlayerPromotion.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(UnlockManager, SingletonBehaviour<UnlockManager>) {}

void UnlockManager::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("unlocked", unlocked);
  v.Field("_archetypes", _archetypes);
  v.Field("_alwaysUnlockedMoves", _alwaysUnlockedMoves);
  v.Field("trophyUnlock", trophyUnlock);
  v.Field("minimumWage", minimumWage);
  v.Field("hasUnlockedCustomGame", hasUnlockedCustomGame);
  v.Field("_isArchetypeSelectScreen", _isArchetypeSelectScreen);
}

void UnlockManager::Awake() {
  Super::Awake();
  // A duplicate stops here, so it neither reads the preferences nor unlocks anything when created.
  if (Instance() != this) return;
  // One flag per archetype, whatever the authored array held.
  unlocked.resize(_archetypes.size(), 0);
  LoadUnlocks();
  // With this set the thresholds are applied at once, so an UnlockScreen that runs afterwards
  // finds those archetypes unlocked and adds no panels for them.
  if (_isArchetypeSelectScreen) UnlockArchetypes();
}

OfficeArchitype* UnlockManager::ArchetypeAt(size_t index) const {
  return index < _archetypes.size() ? _archetypes[index].get() : nullptr;
}

bool UnlockManager::IsUnlocked(int index) const {
  return index >= 0 && static_cast<size_t>(index) < unlocked.size() && unlocked[static_cast<size_t>(index)] > 0;
}

bool UnlockManager::HasTrophy(int index) const {
  return index >= 0 && static_cast<size_t>(index) < trophyUnlock.size() && trophyUnlock[static_cast<size_t>(index)] > 0;
}

// Both limits must be reached: with promotion level 12 and 1 boss defeated, an archetype asking
// for 10 and 2 stays locked.
bool UnlockManager::MeetsThresholds(const OfficeArchitype& archetype) const {
  return PlayerPromotion::overallPromotionLevel >= archetype.PromotionLevel() &&
         PlayerPromotion::bossesDefeated >= archetype.BossLevel();
}

void UnlockManager::LoadUnlocks() {
  if (trophyUnlock.size() < unlocked.size()) trophyUnlock.resize(unlocked.size(), 0);
  for (size_t i = 0; i < unlocked.size(); i++) {
    OfficeArchitype* archetype = ArchetypeAt(i);
    const int index = static_cast<int>(i);
    // An archetype that already reports itself unlocked wins over the saved number. Otherwise the
    // saved number is taken and, when positive, passed on to the archetype.
    if (archetype && archetype->IsUnlocked()) {
      unlocked[i] = 1;
    } else {
      unlocked[i] = PlayerPrefs::GetInt(UnlockKey(index));
      if (unlocked[i] > 0 && archetype) archetype->Unlock();
    }
    trophyUnlock[i] = PlayerPrefs::GetInt(TrophyKey(index));
    // A saved trophy is passed on as trophy 0 only where the archetype's own value is negative, so
    // one it already holds is left alone.
    if (trophyUnlock[i] > 0 && archetype && archetype->GetTrophy() < 0) archetype->AwardTrophy(0);
  }
  minimumWage = PlayerPrefs::GetInt(kMinimumWage);
  hasUnlockedCustomGame = PlayerPrefs::GetInt(hasUnlockedCustomGameKey) > 0;
  PlayerPrefs::Save();
}

void UnlockManager::SaveUnlocks() {
  if (trophyUnlock.size() < unlocked.size()) trophyUnlock.resize(unlocked.size(), 0);
  for (size_t i = 0; i < unlocked.size(); i++) {
    const OfficeArchitype* archetype = ArchetypeAt(i);
    const int index = static_cast<int>(i);
    if (!archetype || !archetype->IsUnlocked()) PlayerPrefs::SetInt(UnlockKey(index), unlocked[i]);
    PlayerPrefs::SetInt(TrophyKey(index), trophyUnlock[i]);
  }
  PlayerPrefs::SetInt(kMinimumWage, minimumWage);
  PlayerPrefs::SetInt(hasUnlockedCustomGameKey, hasUnlockedCustomGame ? 1 : 0);
  PlayerPrefs::Save();
}

void UnlockManager::UnlockArchetypes() {
  Debug::Log("Try Unlock Archetypes " + std::to_string(PlayerPromotion::overallPromotionLevel));
  for (size_t i = 0; i < _archetypes.size() && i < unlocked.size(); i++) {
    OfficeArchitype* archetype = ArchetypeAt(i);
    if (!archetype) continue;
    const bool isUnlocked = archetype->IsUnlocked();
    Debug::Log("Try Unlock Archetype " + archetype->name() + " ... already unlocked " +
               (isUnlocked ? "True" : "False"));
    if (!isUnlocked && MeetsThresholds(*archetype)) {
      unlocked[i] = 1;
      archetype->Unlock();
    }
  }
  SaveUnlocks();
}

// Changes nothing, and asks the archetypes themselves rather than the flag array.
bool UnlockManager::CheckIfSomethingNewIsUnlocked() const {
  for (const Ref<OfficeArchitype>& archetype : _archetypes)
    if (archetype && !archetype->IsUnlocked() && MeetsThresholds(*archetype)) return true;
  return PlayerPromotion::bossesDefeated > 5 && !hasUnlockedCustomGame;
}

bool UnlockManager::TryUnlockCustomGame(int bossLevel) {
  // Six bosses give true and a save the first time, and true without a save after that; five or
  // fewer return the stored flag.
  if (bossLevel <= 5 || hasUnlockedCustomGame) return hasUnlockedCustomGame;
  hasUnlockedCustomGame = true;
  SaveUnlocks();
  return true;
}

void UnlockManager::UnlockTrophy() {
  const GameState* state = GameProgressManager::CurrentGameState();
  if (trophyUnlock.size() < unlocked.size()) trophyUnlock.resize(unlocked.size(), 0);
  // The flags cover the listed archetypes, while the second loop awards the trophy to each
  // player's archetype, listed or not. Without a game state only the save below happens.
  if (state) {
    for (size_t i = 0; i < _archetypes.size() && i < trophyUnlock.size(); i++)
      for (const GameStatePlayerData& player : state->playerList)
        if (_archetypes[i] && player.architype.get() == _archetypes[i].get()) trophyUnlock[i] = 1;
    for (const GameStatePlayerData& player : state->playerList)
      if (const OfficeArchitype* archetype = player.architype.get())
        archetype->AwardTrophy(PlayerPromotion::difficultyLevel);
  }
  SaveUnlocks();
}

void UnlockManager::RaiseWage() {
  minimumWage++;
  SaveUnlocks();
}
