/*
 * Routes the values of a run to one of two stores and looks after them from first launch to the
 * end of a run. While _customRun exists, RunInt, SetRunInt, the health accessors and the move slot
 * methods use its maps; otherwise they use PlayerPrefs. Hero, settings and records bypass that
 * choice and go straight to PlayerPrefs. Awake settles which object is the shared instance, so
 * Start, OnDestroy and the pause handler check for it. WriteRunDefaults serves both the first
 * launch and ClearData.
 */
#include "progression/DataManager.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Tween.h"
#include "flow/ads/AppOpenManager.h"
#include "progression/Experience.h"
#include "progression/MoveListObject.h"
#include "states/CharacterMovementState.h"

CO_REGISTER(DataManager, Behaviour) {}
CO_RESET_STATICS(DataManager) { _customRun.reset(); }

void DataManager::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("currentScence", currentScence);
  v.Field("testfloor", testfloor);
  v.Field("delayElevator", delayElevator);
  v.Field("CountFloor", _countFloor);
  v.Field("customGameData", customGameData);
  v.Field("playerMoves", playerMoves);
  v.Field("testMove1", testMove1);
  v.Field("testMove2", testMove2);
  v.Field("testMove3", testMove3);
  v.Field("testMove4", testMove4);
}

int DataManager::RunInt(const char* key) {
  if (!_customRun) return PlayerPrefs::GetInt(key);
  // Looked up with find, not operator[], so that reading a missing key doesn't add it; the result
  // is 0, as from the preference store.
  auto it = _customRun->ints.find(key);
  return it == _customRun->ints.end() ? 0 : it->second;
}
void DataManager::SetRunInt(const char* key, int value) {
  if (_customRun) _customRun->ints[key] = value;
  else PlayerPrefs::SetInt(key, value);
}

void DataManager::BeginCustomRun() {
  _customRun = std::make_unique<CustomRunKeys>();
  // The maps start empty and missing keys read as 0 or an empty string, which suits the other run
  // values; the promotion level alone starts at 1.
  _customRun->ints[kPromotionLevel] = 1;
}
void DataManager::EndCustomRun() { _customRun.reset(); }

int DataManager::CurrentLevel() { return RunInt(kCurrentLevel); }
void DataManager::SetCurrentLevel(int level) { SetRunInt(kCurrentLevel, level); }
int DataManager::PromotionLevel() { return RunInt(kPromotionLevel); }
void DataManager::SetPromotionLevel(int level) {
  SetRunInt(kPromotionLevel, level);
  if (auto* experience = Experience::Instance()) experience->SetUIXp(level);
}
int DataManager::CurrentHero() { return PlayerPrefs::GetInt(kCurrentHero); }
void DataManager::SetCurrentHero(int hero) { PlayerPrefs::SetInt(kCurrentHero, hero); }
float DataManager::CurrentHP() {
  if (!_customRun) return PlayerPrefs::GetFloat(kCurrentHp);
  auto it = _customRun->floats.find(kCurrentHp);
  return it == _customRun->floats.end() ? 0.0f : it->second;
}
void DataManager::SetCurrentHP(float hp) {
  if (_customRun) _customRun->floats[kCurrentHp] = hp;
  else PlayerPrefs::SetFloat(kCurrentHp, hp);
}
int DataManager::Music() { return PlayerPrefs::GetInt(kMusic); }
void DataManager::SetMusic(int on) { PlayerPrefs::SetInt(kMusic, on); }
int DataManager::Sound() { return PlayerPrefs::GetInt(kSound); }
void DataManager::SetSound(int on) { PlayerPrefs::SetInt(kSound, on); }
int DataManager::Rate() { return PlayerPrefs::GetInt(kRate); }
void DataManager::SetRate(int rate) { PlayerPrefs::SetInt(kRate, rate); }
int DataManager::HealthMaxBonus() { return RunInt(kHealthMaxBonus); }
void DataManager::SetHealthMaxBonus(int bonus) { SetRunInt(kHealthMaxBonus, bonus); }
int DataManager::HighLestFloor() { return PlayerPrefs::GetInt(kHighestFloor); }
int DataManager::EnemiesKilled() { return RunInt(kEnemiesKilled); }
void DataManager::SetEnemiesKilled(int n) { SetRunInt(kEnemiesKilled, n); }
int DataManager::EnemiesKillMax() { return PlayerPrefs::GetInt(kEnemiesKillMax); }
int DataManager::BossKilled() { return RunInt(kBossKill); }
void DataManager::SetBossKilled(int n) { SetRunInt(kBossKill, n); }
int DataManager::BossKillMax() { return PlayerPrefs::GetInt(kBossKillMax); }

void DataManager::Awake() {
  if (_instance && _instance.get() != this) {
    // The whole game object of a later copy goes, and the return keeps that copy from touching the
    // preferences or outliving its scene.
    Object::Destroy(gameObject());
    return;
  }
  _instance = Ref<DataManager>(this);
  _IsGameStartedForTheFirstTime();
  GameObject::DontDestroyOnLoad(gameObject());
}

void DataManager::Start() {
  // A copy rejected in Awake must not change the level or load another advert.
  if (_instance.get() != this) return;
  if (testfloor > 0) SetCurrentLevel(testfloor);
  AppOpenManager::Instance().LoadAd();
  scaleCamera = Device::deviceModel().find("iPad") != std::string::npos ? 1.333f : 1.0f;
}

void DataManager::OnDestroy() {
  // Without the check, destroying a rejected copy would clear the pointer to the surviving
  // manager.
  if (_instance.get() == this) _instance = nullptr;
}

// Back from the background: the app-open advert is skipped once after a full-screen advert.
void DataManager::OnApplicationPause(bool paused) {
  if (paused || _instance.get() != this) return;
  if (!checkAds) AppOpenManager::Instance().ShowAdIfAvailable();
  checkAds = false;
}

// Writes through the routed setters, so during a custom run it resets the values in memory and
// leaves the saved run as it is.
void DataManager::WriteRunDefaults() {
  SetCurrentLevel(0);
  SetPromotionLevel(1);
  SetHealthMaxBonus(0);
  SetCurrentHP(0.0f);
  for (int i = 0; i < MoveSlotCount(); i++) SetPlayerMove(i, "");
  const std::string tests[] = {testMove1, testMove2, testMove3, testMove4};
  // Test moves go over the first four slots at most: with six slots, 4 and 5 stay empty; with two,
  // only testMove1 and testMove2 are used.
  for (int i = 0; i < 4 && i < MoveSlotCount(); i++) SetPlayerMove(i, tests[i]);
  SetEnemiesKilled(0);
  SetBossKilled(0);
}

void DataManager::_IsGameStartedForTheFirstTime() {
  // Presence of the key is what counts, since the value stored is 0. It is written after
  // DeleteAll, which would otherwise remove it and cause another wipe at the next launch.
  if (PlayerPrefs::HasKey(kKeyGame)) return;
  PlayerPrefs::DeleteAll();
  PlayerPrefs::SetInt(kKeyGame, 0);
  SetCurrentHero(0);
  SetMusic(0);
  SetSound(1);
  SetRate(0);
  WriteRunDefaults();
  PlayerPrefs::SetInt(kHighestFloor, 0);
  PlayerPrefs::SetInt(kEnemiesKillMax, 0);
  PlayerPrefs::SetInt(kBossKillMax, 0);
}

void DataManager::SetPlayerMove(int index, const std::string& name) const {
  if (index < 0 || index >= MoveSlotCount()) return;
  const std::string& key = playerMoves[static_cast<size_t>(index)];
  if (_customRun) _customRun->strings[key] = name;
  else PlayerPrefs::SetString(key, name);
}

std::string DataManager::GetPlayerMove(int index) const {
  if (index < 0 || index >= MoveSlotCount()) return {};
  const std::string& key = playerMoves[static_cast<size_t>(index)];
  if (!_customRun) return PlayerPrefs::GetString(key);
  auto it = _customRun->strings.find(key);
  return it == _customRun->strings.end() ? std::string() : it->second;
}

void DataManager::SetCustomGameData() {
  // Rebuilt from nothing with empty slots left out, so list positions can differ from slot
  // numbers: a filled, an empty and a filled slot give a list of two.
  customGameData.playerMoves.clear();
  for (int i = 0; i < MoveSlotCount(); i++)
    if (std::string move = GetPlayerMove(i); !move.empty()) customGameData.playerMoves.push_back(move);
}

void DataManager::CaculatorData(const MoveListObject& moveList) {
  if (currentScence != CurrentScence::GamePlay) return;
  const int saved = std::min(moveList.MovesCount(), MoveSlotCount());
  if (moveList.MovesCount() > MoveSlotCount() && !_warnedSlotsFull) {
    _warnedSlotsFull = true;
    Debug::LogWarning("move list longer than the " + std::to_string(MoveSlotCount()) +
                      " move slots: only the first are saved");
  }
  for (int k = 0; k < saved; k++) {
    const CharacterMovementState* state = moveList.moves[static_cast<size_t>(k)].characterMovementState.get();
    if (!state) continue;
    std::string name = state->name();
    // Slots hold lower-case names. The unsigned char parameter matters because tolower is
    // undefined for negative values other than EOF.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    SetPlayerMove(k, name);
  }
  // With three moves and five slots, slots 3 and 4 are emptied; otherwise moves from an earlier
  // save would remain there.
  for (int k = saved; k < MoveSlotCount(); k++) SetPlayerMove(k, "");
}

void DataManager::ClearDataNew() {
  // The arguments are read before ClearData runs, while level and kill counts still hold the
  // finished run's values.
  ClearData(CurrentHero(), CurrentLevel(), HighLestFloor(), EnemiesKilled(), EnemiesKillMax(), BossKilled(),
            BossKillMax());
}

void DataManager::ClearData(int currentHero, int currentFloor, int maxFloor, int currentEnemiesKill, int maxEnemiesKill,
                            int currentBossKill, int maxBossKill) {
  // Only the run's own keys: a death must not take a player's career, unlocks or settings.
  WriteRunDefaults();
  SetCurrentHero(currentHero);
  // Uses the passed values, as the level has just been reset to 0: a run that ended on floor 7
  // with a record of 5 stores 7.
  PlayerPrefs::SetInt(kHighestFloor, std::max(currentFloor, maxFloor));
  PlayerPrefs::SetInt(kEnemiesKillMax, std::max(currentEnemiesKill, maxEnemiesKill));
  PlayerPrefs::SetInt(kBossKillMax, std::max(currentBossKill, maxBossKill));
  PlayerPrefs::Save();
}

// Raises the records from the current run without resetting it or calling Save.
void DataManager::SetIndexMax() {
  PlayerPrefs::SetInt(kHighestFloor, std::max(HighLestFloor(), CurrentLevel()));
  PlayerPrefs::SetInt(kEnemiesKillMax, std::max(EnemiesKillMax(), EnemiesKilled()));
  PlayerPrefs::SetInt(kBossKillMax, std::max(BossKillMax(), BossKilled()));
}

void DataManager::DelayElevator(float seconds) {
  delayElevator = false;
  // The manager may be destroyed before the time is up, so the callback holds a reference and
  // checks it first.
  Tweens::DelayedCall(
      seconds,
      [self = Ref<DataManager>(this)] {
        if (self) self->delayElevator = true;
      },
      true);
}

void DataManager::Delay(float time, std::function<void()> action) {
  Tweens::DelayedCall(time, std::move(action), false);
}
