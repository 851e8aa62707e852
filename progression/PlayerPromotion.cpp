/*
 * Keeps the career record in step with the preference store. Awake loads the stored values; Start
 * then takes the door level from the current game state and the difficulty from the custom game,
 * where these exist. Part of the record is static, so other code can change it without an
 * instance, but the change reaches the store only through SavePlayerPromotion.
 */
#include "progression/PlayerPromotion.h"

#include <string>

#include "building/CustomGameManager.h"
#include "engine/base/Debug.h"
#include "engine/base/TypeInfo.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "progression/GameProgressManager.h"

CO_REGISTER(PlayerPromotion, SingletonBehaviour<PlayerPromotion>) {}
CO_RESET_STATICS(PlayerPromotion) {
  bossesDefeated = 0;
  difficultyLevel = 0;
  overallPromotionLevel = 0;
  friendsName.clear();
}

void PlayerPromotion::Awake() {
  Super::Awake();
  // A second instance stops here, so it does not load stored values over the shared statics.
  if (Instance() != this) return;
  LoadPlayerPromotion();
}

void PlayerPromotion::Start() {
  if (const GameState* state = GameProgressManager::CurrentGameState()) {
    promotionDoorLevel = state->promotionDoorLevel;
    Debug::Log("promotion level " + std::to_string(state->promotionLevel) + " promotion door level " +
               std::to_string(state->promotionDoorLevel));
  }
  hasUnlocked = false;
  if (const CustomGameManager* custom = CustomGameManager::Instance())
    difficultyLevel = custom->LoadedGame().difficultyLevel;
}

bool PlayerPromotion::IsActive() const { return gameObject()->activeInHierarchy(); }

void PlayerPromotion::LoadPlayerPromotion() {
  promotionLevel = PlayerPrefs::GetInt(kPromoLevel);
  bossesDefeated = PlayerPrefs::GetInt(kBossesDefeated);
  overallPromotionLevel = PlayerPrefs::GetInt(kOverallPromoLevel);
  friendsName = PlayerPrefs::GetString(kFriendName);
  difficultyLevel = PlayerPrefs::GetInt(kDifficulty);
}

// The door level is not among the stored values; Start reads it from the game state.
void PlayerPromotion::SavePlayerPromotion() {
  PlayerPrefs::SetInt(kPromoLevel, promotionLevel);
  PlayerPrefs::SetInt(kBossesDefeated, bossesDefeated);
  PlayerPrefs::SetInt(kOverallPromoLevel, overallPromotionLevel);
  PlayerPrefs::SetString(kFriendName, friendsName);
  PlayerPrefs::SetInt(kDifficulty, difficultyLevel);
  PlayerPrefs::Save();
}

void PlayerPromotion::ResetPromotion() {
  promotionLevel = 0;
  bossesDefeated = 0;
  // Saved at once, so a later load does not bring the old run's counts back.
  SavePlayerPromotion();
}
