#pragma once
#include <string>

#include "core/singletons/SingletonBehaviour.h"

// The career record: the promotions and promotion doors of the current run, the bosses defeated,
// the promotions of the whole career, the friend's name and the chosen difficulty, loaded from the
// preference store when the record is created and saved when the career changes.
class PlayerPromotion : public SingletonBehaviour<PlayerPromotion> {
  CO_OBJECT(PlayerPromotion, SingletonBehaviour<PlayerPromotion>)
 public:
  static constexpr const char* kPromoLevel = "promoLevel";
  static constexpr const char* kBossesDefeated = "BossesDefeated";
  static constexpr const char* kOverallPromoLevel = "overallPromoLevel";
  static constexpr const char* kFriendName = "friendName";
  static constexpr const char* kDifficulty = "difficulty";

  // Bosses killed since the run began.
  static inline int bossesDefeated = 0;
  static inline int difficultyLevel = 0;
  // Promotions over the whole career.
  static inline int overallPromotionLevel = 0;
  static inline std::string friendsName;

  // Promotions taken since the run began.
  int PromotionLevel() const { return promotionLevel; }
  void SetPromotionLevel(int level) { promotionLevel = level; }
  // Full experience bars that opened, or tried to open, a promotion door.
  int PromotionDoorLevel() const { return promotionDoorLevel; }
  void SetPromotionDoorLevel(int level) { promotionDoorLevel = level; }
  bool HasUnlocked() const { return hasUnlocked; }
  void SetHasUnlocked(bool on) { hasUnlocked = on; }
  bool IsActive() const;

  void LoadPlayerPromotion();
  // Writes every key of the record and saves the store.
  void SavePlayerPromotion();
  // A new run: no promotions and no bosses yet; the career total, name and difficulty stay.
  void ResetPromotion();

  void Start() override;

  // Back to the start values at every engine reset between tests (CO_RESET_STATICS).
  static void ResetStatics();

 protected:
  void Awake() override;

 private:
  int promotionLevel = 0;
  int promotionDoorLevel = 0;
  bool hasUnlocked = false;
};
