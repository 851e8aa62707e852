#pragma once
#include <optional>
#include <string>
#include <vector>

#include "building/CustomGameData.h"
#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Ref.h"
#include "engine/base/Status.h"
#include "engine/time/Routine.h"

class CustomGameFloor;
class GameObject;
class Text;
class EnemyType;
class Transform;

// The saved companies as files ("<data folder>/Startups/<name>.startup", pretty JSON in the record's
// member order), and the scene's custom game while one is played.
class CustomGameManager : public SingletonBehaviour<CustomGameManager> {
  CO_OBJECT(CustomGameManager, SingletonBehaviour<CustomGameManager>)
 public:
  static inline const std::string _saveDirectoryName = "/Startups/";
  static inline const std::string _saveFileSuffix = ".startup";
  static constexpr size_t kMaxNameLength = 64;

  // A name makes a file only of letters, digits, space, '-' and '_', 1 to 64 of them, so no name
  // reaches outside the folder or makes a name the file system would change.
  static bool IsValidSaveName(const std::string& saveName);

  // Each refuses a name that is not valid with a warning and touches nothing.
  static Status SaveCustomGameData(const CustomGameData& customGameData);
  // None when the name is refused or the file is missing, unreadable or not a company (each is
  // reported; the file is left as it is). A wave naming no known enemy type is reported and dropped.
  static std::optional<CustomGameData> LoadCustomGameData(const std::string& saveName);
  static bool DoesSaveExist(const std::string& saveName);
  // The names of the ".startup" files in the folder, in name order; empty when there is no folder.
  static std::vector<std::string> GetSavedGames();
  static Status DeleteCustomGame(const std::string& saveName);
  // At the first start (no company folder yet) the packaged sample companies are copied into it.
  static void InstallSampleCompanies();

  // Company files are refused when they ask for more than these (a hand-edited or hostile file
  // must not flood the game or hang it on one floor).
  static constexpr int kMaxWaveEnemies = 100;
  static constexpr int kMaxWaitSeconds = 3600;
  static constexpr size_t kMaxFloors = 100;
  static constexpr size_t kMaxWavesPerFloor = 100;
  static constexpr size_t kMaxNames = 64;

  // The company the run scene loads; set by the editor's play and by --custom-game.
  static inline std::string saveToLoad;
  static void ResetStatics();

  // The company being played in this scene.
  const CustomGameData& LoadedGame() const { return _customGameData; }
  void SetLoadedGame(CustomGameData data) { _customGameData = std::move(data); }
  bool HasLoadedGame() const { return _hasLoadedGame; }
  int CurrentFloorIndex() const { return _currentFloorIndex; }
  CustomGameFloor* CurrentFloor() const { return _currentFloor.get(); }
  float PromotionCounter() const { return _promotionCounter; }
  bool IsCurrentFloorComplete() const;
  bool HasFinishedGivingPromotions() const { return !_givingPromotions; }

  // The players arrived on the next custom floor (the start-of-run arrival counts as one).
  void OnNextFloorEntered();
  void OnFloorCompleted();
  Routine GivePromotionsRoutine();
  static EnemyType* GetEnemyTypeByName(const std::string& name);

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  friend class CustomGameTestAccess;

  static std::string SaveFolder();
  static std::string SavePath(const std::string& saveName);
  static std::string CheckLimits(const CustomGameData& data);
  void PlaceRoofAndClouds();

  CustomGameData _customGameData;
  bool _hasLoadedGame = false;
  bool _debugWaves = false;
  Ref<Transform> _rooftopEnvironmentContainer;
  Ref<Transform> _cloudContainer;
  // Shown at the victory until the victory sequence takes over; the message is the company's own.
  Ref<GameObject> _victoryPlaceholder;
  Ref<Text> _victoryMessageText;
  int _currentFloorIndex = -1;
  Ref<CustomGameFloor> _currentFloor;
  float _promotionCounter = 0.0f;
  bool _givingPromotions = false;
  RoutineHandle _givePromotionsRoutine;
  float _minRooftopHeight = 0.0f;
  std::vector<Ref<Transform>> _clouds;
  float _cloudShiftOffset = 0.0f;
  bool _ownsCustomRun = false;
};
