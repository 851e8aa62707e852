#pragma once
#include <optional>
#include <string>
#include <vector>

#include "building/CustomGameData.h"
#include "core/singletons/SingletonBehaviour.h"
#include "engine/base/Status.h"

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

  // The company being played in this scene.
  const CustomGameData& LoadedGame() const { return _customGameData; }
  void SetLoadedGame(CustomGameData data) { _customGameData = std::move(data); }

  void Fields(FieldVisitor& v) override;

 private:
  static std::string SaveFolder();
  static std::string SavePath(const std::string& saveName);

  CustomGameData _customGameData;
};
