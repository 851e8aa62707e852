/*
 * Keeps custom games as JSON files in one folder and reads them back under strict checks. Saving,
 * loading, looking up and deleting all test the name before a path is built from it. Loading goes
 * through a capped read, a nesting check, parsing, conversion and CheckLimits, and gives nothing
 * if one of them fails, while a single unusable wave is merely dropped. The file functions are
 * static and need no manager in the scene. InstallSampleCompanies has to run before the first
 * save, because saving creates the folder whose absence it looks for.
 */
#include "building/CustomGameManager.h"

#include <algorithm>

#include "building/EnemyType.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Resources.h"
#include "engine/base/Debug.h"
#include "engine/base/FieldVisitor.h"
#include "engine/platform/Files.h"
#include "engine/platform/PersistentData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

CO_REGISTER(CustomGameManager, SingletonBehaviour<CustomGameManager>) {}
// Empties the chosen name so that a later Awake does not load a company picked before the reset.
CO_RESET_STATICS(CustomGameManager) { saveToLoad.clear(); }

void CustomGameManager::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_customGameData", _customGameData);
  v.Field("_debugWaves", _debugWaves);
  v.Field("_rooftopEnvironmentContainer", _rooftopEnvironmentContainer);
  v.Field("_cloudContainer", _cloudContainer);
  v.Field("_victoryPlaceholder", _victoryPlaceholder);
  v.Field("_victoryMessageText", _victoryMessageText);
}

namespace {
// Plain ranges do not depend on the locale, and bytes outside ASCII fail them, so an accented
// letter in UTF-8 is refused. Dots and slashes fail too, which keeps ".." and subfolders out of
// paths.
bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-' || c == '_';
}

Status Refused(const std::string& saveName) {
  // The name is outside input: shown escaped and cut, never as given.
  std::string shown;
  for (char c : saveName.substr(0, CustomGameManager::kMaxNameLength + 1))
    shown += IsNameChar(c) ? std::string(1, c) : std::string("?");
  const std::string message = "custom game name refused: '" + shown + "'";
  Debug::LogWarning(message);
  return Status::Fail(message);
}

bool EndsWith(const std::string& text, const std::string& suffix) {
  // The size test must come first: the sizes are unsigned, and the subtraction would wrap for a
  // text shorter than the suffix.
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

bool CustomGameManager::IsValidSaveName(const std::string& saveName) {
  // The empty name needs its own test, since all_of is true for an empty range.
  return !saveName.empty() && saveName.size() <= kMaxNameLength &&
         std::all_of(saveName.begin(), saveName.end(), IsNameChar);
}

std::string CustomGameManager::SaveFolder() { return PersistentData::Path() + _saveDirectoryName; }
// Does not check the name itself; each caller runs IsValidSaveName first. The folder name ends in
// a slash, so the parts simply join.
std::string CustomGameManager::SavePath(const std::string& saveName) {
  return SaveFolder() + saveName + _saveFileSuffix;
}

Status CustomGameManager::SaveCustomGameData(const CustomGameData& customGameData) {
  const std::string& name = customGameData.saveName;
  if (!IsValidSaveName(name)) return Refused(name);
  Debug::Log("Saving custom game: " + name);
  if (Status made = Files::CreateDirectory(SaveFolder()); !made) {
    Debug::LogError(made.message);
    return made;
  }
  CustomGameData copy = customGameData;
  // Enums are stored as numbers, so renumbering an enum used in the record changes the meaning of
  // files already saved.
  const Status written =
      JsonFields::WriteFile(SavePath(name), JsonFields::ToText(copy, JsonFields::EnumStyle::Numbers));
  if (!written) Debug::LogError(written.message);
  return written;
}

std::optional<CustomGameData> CustomGameManager::LoadCustomGameData(const std::string& saveName) {
  if (!IsValidSaveName(saveName)) {
    Refused(saveName);
    return std::nullopt;
  }
  Debug::Log("Loading custom game: " + saveName);
  const std::string path = SavePath(saveName);
  std::string text;
  if (Status read = Files::ReadAllText(path, text, JsonFields::kMaxFileBytes); !read) {
    Debug::LogError("cannot read custom game " + saveName + ": " + read.message);
    return std::nullopt;
  }
  CustomGameData data;
  // Runs on the raw text, before a JSON tree is built from it.
  if (std::string deep = JsonFields::CheckDepth(text, path); !deep.empty()) {
    Debug::LogError(deep);
    return std::nullopt;
  }
  nlohmann::ordered_json j;
  // Text can be valid JSON and still be no record: "[1, 2]" parses but is refused here. The
  // message depends on which of the two tests failed.
  if (Status parsed = JsonFields::Parse(text, path, j); !parsed || !j.is_object()) {
    Debug::LogError(parsed ? path + ": not a custom game" : parsed.message);
    return std::nullopt;
  }
  if (!JsonFields::FromJson(j, data, path)) {
    Debug::LogError(path + ": not a custom game");
    return std::nullopt;
  }
  // Comes before waves are dropped, so the limits apply to what the file asks for: 101 waves on a
  // floor are refused even if some name unknown types.
  if (std::string refused = CheckLimits(data); !refused.empty()) {
    Debug::LogError("custom game " + saveName + " refused: " + refused);
    return std::nullopt;
  }
  for (CustomFloorData& floor : data.floors) {
    std::erase_if(floor.waves, [&](const CustomWaveData& w) {
      const int location = static_cast<int>(w.spawnLocationType);
      // Enum values come from the file as numbers and may be anything, hence the test as int. It
      // relies on WaitingOnFloor having the highest value; a location numbered above it would be
      // dropped here.
      if (location < 0 || location > static_cast<int>(SpawnLocationType::WaitingOnFloor)) {
        Debug::LogError(path + ": wave of " + w.enemyType + " has no entry point " + std::to_string(location) +
                        "; skipped");
        return true;
      }
      if (EnemyType::Find(w.enemyType)) return false;
      Debug::LogError(path + ": no enemy type named '" + w.enemyType + "'; its wave is skipped");
      return true;
    });
  }
  // The file's name wins over the one stored inside, so a renamed file is saved back under its new
  // name.
  data.saveName = saveName;
  return data;
}

// Returns the first breach as text, or an empty string when all is within limits.
std::string CustomGameManager::CheckLimits(const CustomGameData& data) {
  if (data.floors.size() > kMaxFloors)
    return std::to_string(data.floors.size()) + " floors, more than " + std::to_string(kMaxFloors);
  for (const auto* names : {&data.playerMoves, &data.playerPassives, &data.excludedMoves, &data.excludedPassives})
    if (names->size() > kMaxNames)
      return "a list of " + std::to_string(names->size()) + " names, more than " + std::to_string(kMaxNames);
  for (const CustomFloorData& floor : data.floors) {
    if (floor.waves.size() > kMaxWavesPerFloor)
      return "a floor of " + std::to_string(floor.waves.size()) + " waves, more than " +
             std::to_string(kMaxWavesPerFloor);
    for (const CustomWaveData& w : floor.waves) {
      // enemyCount means seconds in a Wait entry and enemies elsewhere, so the range differs: a
      // wait of 0 passes, but a wave of 0 gives "a wave of 0 enemies, outside 1 to 100".
      const bool wait = w.enemyType == "Wait";
      const int low = wait ? 0 : 1;
      const int high = wait ? kMaxWaitSeconds : kMaxWaveEnemies;
      if (w.enemyCount < low || w.enemyCount > high)
        return std::string(wait ? "a wait of " : "a wave of ") + std::to_string(w.enemyCount) +
               (wait ? " seconds" : " enemies") + ", outside " + std::to_string(low) + " to " + std::to_string(high);
    }
  }
  return {};
}

bool CustomGameManager::DoesSaveExist(const std::string& saveName) {
  return IsValidSaveName(saveName) && Files::FileExists(SavePath(saveName));
}

std::vector<std::string> CustomGameManager::GetSavedGames() {
  std::vector<std::string> names;
  if (!Files::DirectoryExists(SaveFolder())) return names;
  for (const std::string& file : Files::GetFiles(SaveFolder())) {
    // Without a slash find_last_of gives npos, and adding 1 wraps to 0, so the whole text is kept.
    const std::string base = file.substr(file.find_last_of('/') + 1);
    if (!EndsWith(base, _saveFileSuffix)) continue;
    // "My Firm.startup" has 15 characters, 8 of them suffix, which leaves "My Firm". A file called
    // just ".startup" leaves an empty name, which the next test drops.
    const std::string name = base.substr(0, base.size() - _saveFileSuffix.size());
    // A file we could not have written is not offered to load.
    if (IsValidSaveName(name)) names.push_back(name);
  }
  return names;
}

Status CustomGameManager::DeleteCustomGame(const std::string& saveName) {
  if (!IsValidSaveName(saveName)) return Refused(saveName);
  Debug::Log("Deleting custom game: " + saveName);
  const Status deleted = Files::DeleteFile(SavePath(saveName));
  if (!deleted) Debug::LogError(deleted.message);
  return deleted;
}

void CustomGameManager::InstallSampleCompanies() {
  // The folder itself is the marker. Once it exists, even empty, nothing is copied, so samples the
  // player deleted do not come back.
  if (Files::DirectoryExists(SaveFolder())) return;
  if (Status made = Files::CreateDirectory(SaveFolder()); !made) {
    Debug::LogError(made.message);
    return;
  }
  const std::string samples = Resources::Root() + "/Startups";
  for (const std::string& file : Files::GetFiles(samples)) {
    const std::string base = file.substr(file.find_last_of('/') + 1);
    if (!EndsWith(base, _saveFileSuffix)) continue;
    std::string text;
    // A sample that cannot be read is reported and passed over, and the rest are still copied.
    if (Status read = Files::ReadAllText(file, text, JsonFields::kMaxFileBytes); !read) {
      Debug::LogError(read.message);
      continue;
    }
    if (Status written = Files::WriteAllText(SaveFolder() + base, text); !written) Debug::LogError(written.message);
  }
  Debug::Log("sample companies copied to " + SaveFolder());
}
