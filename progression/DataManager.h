#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "building/CustomGameData.h"
#include "engine/base/FieldVisitor.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

class MoveListObject;

enum class CurrentScence { None = 0, Menu = 1, GamePlay = 2, Pause = 3 };
CO_ENUM_NAMES(CurrentScence, {CurrentScence::None, "None"}, {CurrentScence::Menu, "Menu"},
              {CurrentScence::GamePlay, "GamePlay"}, {CurrentScence::Pause, "Pause"});

// The saved run in the preference store: its keys and their first-run values, the move slots, the
// default run definition, the kind of the current scene and the flags other classes share. The
// first one lives across scenes; a later scene's copy steps aside.
class DataManager : public Behaviour {
  CO_OBJECT(DataManager, Behaviour)
 public:
  static DataManager* Instance() { return _instance.get(); }

  // Key names of the saved run.
  static constexpr const char* kKeyGame = "keyGame";
  static constexpr const char* kCurrentLevel = "currentLevel";
  static constexpr const char* kPromotionLevel = "protmotionLevel";
  static constexpr const char* kCurrentHero = "currentHero";
  static constexpr const char* kCurrentHp = "currentHp";
  static constexpr const char* kMusic = "music";
  static constexpr const char* kSound = "sound";
  static constexpr const char* kRate = "rate";
  static constexpr const char* kHighestFloor = "highlestFloor";
  static constexpr const char* kEnemiesKilled = "enemieskilled";
  static constexpr const char* kBossKill = "bossKill";
  static constexpr const char* kEnemiesKillMax = "enemieskillMax";
  static constexpr const char* kBossKillMax = "bossKillMax";
  static constexpr const char* kHealthMaxBonus = "healthMaxBonus";

  // Direct reads and writes of their keys (a missing key reads 0).
  static int CurrentLevel();
  static void SetCurrentLevel(int level);
  static int PromotionLevel();
  static void SetPromotionLevel(int level);
  static int CurrentHero();
  static void SetCurrentHero(int hero);
  static float CurrentHP();
  static void SetCurrentHP(float hp);
  static int Music();
  static void SetMusic(int on);
  static int Sound();
  static void SetSound(int on);
  static int Rate();
  static void SetRate(int rate);
  static int HealthMaxBonus();
  static void SetHealthMaxBonus(int bonus);
  static int HighLestFloor();
  static int EnemiesKilled();
  static void SetEnemiesKilled(int n);
  static int EnemiesKillMax();
  static int BossKilled();
  static void SetBossKilled(int n);
  static int BossKillMax();

  // While a custom game is played the run's own keys (level, promotion label, health, health
  // bonus, kill counts, move slots) live in memory from their first-run values, so a company never
  // starts at the touch run's level nor writes over its saved run. Records and career stay shared.
  static void BeginCustomRun();
  static void EndCustomRun();
  static bool IsCustomRun() { return static_cast<bool>(_customRun); }
  static void ResetStatics();

  // The kind of the current scene; None when no data manager exists.
  static CurrentScence SceneKind() { return _instance ? _instance->currentScence : CurrentScence::None; }
  void SetCurrentScence(CurrentScence kind) { currentScence = kind; }

  int MoveSlotCount() const { return static_cast<int>(playerMoves.size()); }
  void SetPlayerMove(int index, const std::string& name) const;
  std::string GetPlayerMove(int index) const;
  // The default run definition, its moves refilled from the slots.
  void SetCustomGameData();
  const CustomGameData& GetCustomGameData() const { return customGameData; }
  // Player one's moves into the slots at a ride, as many as there are slots (the rest is not saved;
  // said once), the slots after them cleared. Only in the run scene.
  void CaculatorData(const MoveListObject& moveList);

  // The end of a run: the run's keys go back to their first-run values; the hero look, the three
  // records (raised to this run's), and every key of other classes (career, unlocks, flags and
  // settings) stay.
  void ClearDataNew();
  void ClearData(int currentHero, int currentFloor, int maxFloor, int currentEnemiesKill, int maxEnemiesKill,
                 int currentBossKill, int maxBossKill);
  static void SetIndexMax();

  // Clears the collect flag and sets it again after `seconds` of real time.
  void DelayElevator(float seconds);
  bool CanCollect() const { return delayElevator; }
  void SetDelayElevator(bool on) { delayElevator = on; }
  // Runs `action` once after `time` seconds of game time.
  void Delay(float time, std::function<void()> action);

  int CountFloor() const { return _countFloor; }
  int CountRate() const { return countRate; }
  void SetCountRate(int n) { countRate = n; }
  float ScaleCamera() const { return scaleCamera; }
  bool CheckAds() const { return checkAds; }
  void SetCheckAds(bool on) { checkAds = on; }

  void Fields(FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  void _IsGameStartedForTheFirstTime();
  // The first-run values of the run's own keys.
  void WriteRunDefaults();

  struct CustomRunKeys {
    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
    std::map<std::string, std::string> strings;
  };
  static int RunInt(const char* key);
  static void SetRunInt(const char* key, int value);
  static inline Ref<DataManager> _instance;
  static inline std::unique_ptr<CustomRunKeys> _customRun;

  CurrentScence currentScence = CurrentScence::None;
  int testfloor = 0;
  // While clear, characters use no collectible (elevator and door triggers, promotion doors).
  bool delayElevator = false;
  int countRate = 0;
  int _countFloor = 0;
  CustomGameData customGameData;
  // Key names of the move slots, in slot order; their number is the most moves a saved run holds.
  std::vector<std::string> playerMoves;
  std::string testMove1, testMove2, testMove3, testMove4;
  float scaleCamera = 1.0f;
  bool checkAds = false;
  bool _warnedSlotsFull = false;
};
