// Asset folders as a hostile tester leaves them: each bad file is refused in one line that names
// it, the good file beside it still loads, and nothing crashes or stalls.
#include <filesystem>
#include <functional>

#include "engine/anim/AnimationAssets.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/Physics.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/services/Services.h"
#include "support/AssetTest.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {
// One row: what to put on disk, how to load it and which words must appear in the refusal.
struct HostileCase {
  const char* name;
  const char* file;  // relative to the asset root
  std::string text;  // the file's text; a folder when empty
  // Loads through the loader under test; answers the error a loader returns instead of logging.
  std::function<std::string(const std::string& file)> load;
  // Must occur in exactly one line, and that line must also hold the file's name without folder
  // and extension, such as "Deep" for Data/Deep.json.
  const char* reason;
};

// Deep enough to overflow the stack of a recursive reader in any build.
std::string Nested(int depth) {
  // Nested(2) gives {"a":{"a":1}}. At depth 100000 the text is 600001 bytes, well below the
  // 8388608 byte limit, so the depth check is what refuses it.
  std::string text;
  for (int i = 0; i < depth; i++) text += "{\"a\":";
  text += "1";
  text.append(static_cast<size_t>(depth), '}');
  return text;
}

// Repeats the same layer text, with a comma before all but the first. Recipe(2, "{}") gives a
// "layers" list of [{},{}].
std::string Recipe(int layers, const std::string& layer, float length = 1.0f) {
  std::string text = "{\"length\": " + std::to_string(length) + ", \"layers\": [";
  for (int i = 0; i < layers; i++) text += (i ? "," : "") + layer;
  return text + "]}";
}

// Loads the whole folder, the good file included. Errors reach the log, so there is nothing to
// return.
std::string LoadAllData(const std::string&) {
  Resources::LoadAll("Data/", Object::StaticType());
  return {};
}

std::string LoadSound(const std::string& file) {
  std::string error, path = fs::path(file).parent_path().filename().string() + "/" + fs::path(file).stem().string();
  Resources::LoadReferenced(path, AudioClip::StaticType(), error);
  return error;
}

// The path is fixed, so a row using this loader must write Animations/Clips/Hostile.json.
std::string LoadClip(const std::string&) {
  AnimationAssets::LoadClip("Animations/Clips/Hostile");
  return {};
}

// Takes the full file path directly, where the other loaders go by asset path or find the file
// themselves.
std::string LoadPhysics(const std::string& file) {
  Physics::LoadSettings(file);
  return {};
}

std::string LoadAdverts(const std::string&) {
  Services::PackagedAdSettings();
  return {};
}

std::string LoadTemplate(const std::string&) {
  Resources::Load<GameObject>("Templates/Sparks");
  return {};
}

const char* kAdverts = "Text/vantor_mediation_config.json";
}  // namespace

TEST_F(AssetTest, HostileFilesAreRefusedByNameAndTheRestStillLoads) {
  const std::string sine = R"({"source": "sine"})";
  // The sizes are picked to break one limit at a time. 9 << 20 is 9437184 bytes against 8388608.
  // Five notes repeated 1000 times make 5000 against 4096. 32 layers of 120 seconds are allowed by
  // count but add up to 3840 seconds, over an hour. The seed 4294967296 is one past the largest
  // 32-bit value, and 2147483647 still fits an int, so the field's own range has to refuse it.
  const HostileCase cases[] = {
      {"deep nesting in a data file", "Data/Deep.json", Nested(100000), LoadAllData, "nested deeper than 128 levels"},
      {"deep nesting in a clip", "Animations/Clips/Hostile.json", Nested(100000), LoadClip, "nested deeper than 128"},
      {"deep nesting in a sound recipe", "Sounds/Deep.json", Nested(100000), LoadSound, "nested deeper than 128"},
      {"deep nesting in the physics settings", "Settings/Physics.json", Nested(100000), LoadPhysics,
       "nested deeper than 128"},
      {"deep nesting in the advert configuration", kAdverts, Nested(100000), LoadAdverts, "nested deeper than 128"},
      {"a folder in place of a data file", "Data/Folder.json", "", LoadAllData, "is not a file; skipped"},
      {"a folder in place of a sound recipe", "Sounds/Beep.json", "", LoadSound, "not a file"},
      {"a data file larger than any asset", "Data/Huge.json", "{\"label\": \"" + std::string(9 << 20, 'x') + "\"}",
       LoadAllData, "bytes, more than the 8388608"},
      {"a recipe of 2000 layers", "Sounds/Layers.json", Recipe(2000, sine), LoadSound, "more than 32 layers"},
      {"a recipe whose repeats make too many notes", "Sounds/Notes.json",
       Recipe(1, R"({"source": "sine", "notes": [{}, {}, {}, {}, {}], "repeat": {"every": 0.1, "count": 1000}})"),
       LoadSound, "more than 4096 notes"},
      {"a recipe of hours of notes", "Sounds/Long.json", Recipe(32, sine, 120.0f), LoadSound,
       "more than ten minutes of sound"},
      {"a recipe seed past 32 bits", "Sounds/Seed.json",
       R"({"length": 1, "seed": 4294967296, "layers": [{"source": "sine"}]})", LoadSound,
       "\"seed\" must be a whole number from 0 to 4294967295"},
      {"a particle system holding more particles than any effect", "Templates/Sparks.json",
       R"({"$type": "GameObject", "name": "Sparks", "components": [{"$type": "ParticleSystem", "main": {"maxParticles": 2147483647}}]})",
       LoadTemplate, "maxParticles: 2147483647 is out of range"},
      {"an advert configuration of wrong types", kAdverts, R"({"local": {"interstitial": 5}})", LoadAdverts,
       "\"interstitial\" must be ready"},
  };
  Physics::gravity();  // the world exists (and has read its default settings) before the rows run
  for (const HostileCase& c : cases) {
    TempDir root;
    const std::string file = root / c.file;
    fs::create_directories(fs::path(file).parent_path());
    // An empty text makes a folder at the path where the loader expects a file.
    if (c.text.empty()) fs::create_directories(file);
    else TempDir::Write(file, c.text);
    fs::create_directories(root / "Data");
    TempDir::Write(root / "Data/Good.json", R"({"$type": "TestAsset", "count": 3})");
    Status rooted = Resources::SetRoot(root.path());
    ASSERT_TRUE(rooted) << rooted.message;
    // Animation assets hold a root of their own, so both must point at this row's folder.
    AnimationAssets::SetRoot(root.path());

    LogCapture log;
    // Joins returned and logged errors, so a problem counts once whichever way it is reported, and
    // twice if a loader does both.
    std::vector<std::string> lines;
    if (std::string returned = c.load(file); !returned.empty()) lines.push_back(returned);
    for (const auto& line : log.Lines()) lines.push_back(line.text);
    // Counts matching lines alone; other lines are allowed.
    int named = 0;
    for (const std::string& line : lines)
      if (line.find(c.reason) != std::string::npos) {
        named++;
        EXPECT_NE(line.find(fs::path(c.file).stem().string()), std::string::npos) << c.name << ": " << line;
      }
    EXPECT_EQ(named, 1) << c.name << "\n"
                        << [&] {
                             std::string all;
                             // Cut to 300 characters per line to keep a failure readable.
                             for (const std::string& line : lines) all += line.substr(0, 300) + "\n";
                             return all;
                           }();
    auto* good = Resources::Load<TestAsset>("Data/Good");
    ASSERT_NE(good, nullptr) << c.name;
    EXPECT_EQ(good->count, 3) << c.name;
    // Every row loads "Data/Good" again. Without emptying the caches, the object from an earlier
    // row could answer and hide a failure in this one.
    Resources::UnloadAll();
    AnimationAssets::ClearCache();
  }
  // The root outlives the test, and the last temporary folder is gone by now, so later tests need
  // the default back.
  AnimationAssets::SetRoot(Resources::DefaultRoot());
}

TEST_F(AssetTest, ATerminationRequestStopsALongLoad) {
  TempDir root;
  fs::create_directories(root / "Data");
  for (int i = 0; i < 3; i++)
    TempDir::Write(root / ("Data/A" + std::to_string(i) + ".json"), R"({"$type": "TestAsset"})");
  fs::create_directories(root / "Sounds");
  // A valid recipe, so the error below can come from the termination request and not from the
  // file.
  TempDir::Write(root / "Sounds/Tone.json", Recipe(1, R"({"source": "sine"})"));
  Status rooted = Resources::SetRoot(root.path());
  ASSERT_TRUE(rooted) << rooted.message;
  std::string error;

  AppLifecycle::RequestTermination();
  EXPECT_TRUE(Resources::LoadAll("Data/", Object::StaticType()).empty());
  LogCapture log;
  EXPECT_EQ(Resources::LoadReferenced("Sounds/Tone", AudioClip::StaticType(), error), nullptr);
  EXPECT_NE(error.find("shutting down"), std::string::npos) << error;
  // Clears the request for the second LoadAll and for tests that run later in the process. The
  // same three files then load, which shows that the request alone had stopped them.
  AppLifecycle::Reset();
  EXPECT_EQ(Resources::LoadAll("Data/", Object::StaticType()).size(), 3u);
}
