#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/detail/AssetStore.h"
#include "engine/time/FrameLoop.h"
#include "support/AssetTest.h"

namespace {
std::vector<std::string> Names(const std::vector<TestAsset*>& v) {
  std::vector<std::string> out;
  for (auto* a : v) out.push_back(a->name());
  return out;
}
std::string AllLines(const LogCapture& log) {
  std::string out;
  for (auto& l : log.Lines()) out += l.text + "\n";
  return out;
}
}  // namespace

TEST_F(AssetTest, LoadGivesOneSharedAssetNamedAfterItsFile) {
  auto* punch = Resources::Load<TestAsset>("Data/Punch");
  ASSERT_NE(punch, nullptr);
  EXPECT_EQ(punch->name(), "Punch");
  EXPECT_EQ(punch->label, "Punch");
  EXPECT_EQ(Resources::Load<TestAsset>("Data/Punch.json"), punch);
  EXPECT_EQ(Resources::GetPath(punch), "Data/Punch");
  // Assets may refer to each other in a ring; each loads once and is enabled once.
  auto* kick = Resources::Load<TestDerivedAsset>("Data/Kick");
  ASSERT_NE(kick, nullptr);
  EXPECT_EQ(punch->other.get(), kick);
  EXPECT_EQ(kick->other.get(), punch);
  EXPECT_EQ(TestAsset::Enabled(), 2);
  // A request of another type, a missing file, a foreign file or a bad path gives nothing.
  LogCapture log;
  EXPECT_EQ(Resources::Load<OtherAsset>("Data/Punch"), nullptr);
  EXPECT_EQ(Resources::Load<TestAsset>("Data/Nothing"), nullptr);
  EXPECT_EQ(Resources::Load<TestAsset>("Data/notes"), nullptr);
  EXPECT_EQ(Resources::Load<TestAsset>("../good/Data/Punch"), nullptr);
  EXPECT_EQ(Resources::Load<TestAsset>("/etc/passwd"), nullptr);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AssetTest, LoadAllSortsByPathAndTakesSubclasses) {
  EXPECT_EQ(Names(Resources::LoadAll<TestAsset>("Data/")), (std::vector<std::string>{"Kick", "Punch", "Zed"}));
  EXPECT_EQ(Names(Resources::LoadAll<TestAsset>("Data/Sub")), (std::vector<std::string>{"Zed"}));
  auto others = Resources::LoadAll<OtherAsset>("Data");
  ASSERT_EQ(others.size(), 1u);
  EXPECT_EQ(others[0]->value, 7);
  std::vector<std::string> all;
  for (auto* a : Resources::LoadAll<ScriptableObject>("")) all.push_back(Resources::GetPath(a));
  EXPECT_EQ(all, (std::vector<std::string>{"Data/Aardvark", "Data/Kick", "Data/Punch", "Data/Sub/Zed"}));
  auto templates = Resources::LoadAll<GameObject>("");
  ASSERT_EQ(templates.size(), 3u);
  EXPECT_EQ(templates[0]->name(), "Bullet");
  EXPECT_TRUE(Resources::LoadAll<TestAsset>("Nowhere/").empty());
  EXPECT_TRUE(Resources::LoadAll<TestAsset>("../").empty());
}

TEST_F(AssetTest, UnloadAllRunsDestroyHooksAndLoadsAfreshNextTime) {
  Ref<TestAsset> punch = Resources::Load<TestAsset>("Data/Punch");
  ASSERT_TRUE(punch);
  Resources::UnloadAll();
  EXPECT_FALSE(punch);
  EXPECT_EQ(TestAsset::Destroyed(), 2);  // Punch and the Kick it refers to
  EXPECT_NE(Resources::Load<TestAsset>("Data/Punch"), nullptr);
}

TEST_F(AssetTest, DestroyedAssetIsFreedAndReloaded) {
  Ref<TestAsset> punch = Resources::Load<TestAsset>("Data/Punch");
  Object::DestroyImmediate(punch.get());
  EXPECT_FALSE(punch);
  EXPECT_EQ(TestAsset::Destroyed(), 1);
  auto* again = Resources::Load<TestAsset>("Data/Punch");
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->IsAlive());
}

// Copies made in play (a fighter's state copies, several a second) are freed once destroyed, at the
// end of the next frame, without waiting for some later load to sweep the store; a loaded asset
// destroyed leaves its path too, and what still lives stays.
TEST_F(AssetTest, DestroyedDataAssetsAreFreedAtTheNextFrameWithoutALoad) {
  const Ref<TestAsset> kept(ScriptableObject::CreateInstance<TestAsset>());
  Ref<TestAsset> loaded = Resources::Load<TestAsset>("Data/Punch");
  ASSERT_TRUE(loaded);
  const size_t before = AssetStore::OwnedCount();
  for (int i = 0; i < 100; i++) Object::Destroy(ScriptableObject::CreateInstance<TestAsset>());
  Object::Destroy(loaded.get());
  EXPECT_EQ(AssetStore::OwnedCount(), before + 100);
  FrameLoop::RunFrame(1.0f / 60);  // the flush destroys them
  FrameLoop::RunFrame(1.0f / 60);  // and the next frame's end frees them
  EXPECT_EQ(AssetStore::OwnedCount(), before - 1);
  EXPECT_EQ(AssetStore::Find("Data/Punch"), nullptr);
  EXPECT_TRUE(kept);
  EXPECT_TRUE(kept->IsAlive());
}

TEST_F(AssetTest, SetRootRefusesAMissingFolder) {
  Status root = Resources::SetRoot("/no/such/folder");
  EXPECT_FALSE(root.ok);
  EXPECT_EQ(root.message, "asset folder not found: /no/such/folder");
  EXPECT_NE(Resources::Load<TestAsset>("Data/Punch"), nullptr);  // the root did not change
}

TEST_F(AssetTest, DefaultRootIsTheRepositoryAssetsFolder) {
  std::string root = Resources::DefaultRoot();
  EXPECT_TRUE(std::filesystem::is_regular_file(root + "/Scenes/BuildList.json")) << root;
}

// One row per kind of bad input: one error line naming the file, the bad part left out, the rest loaded.
TEST_F(AssetTest, BadFilesAreReportedOnceByNameAndTheRestLoads) {
  UseRoot("bad");
  // Nothing is written back over a bad file.
  auto snapshot = [] {
    std::map<std::string, std::string> files;
    for (auto& e : std::filesystem::recursive_directory_iterator(Resources::Root())) {
      if (!e.is_regular_file()) continue;
      std::ifstream in(e.path());
      std::stringstream ss;
      ss << in.rdbuf();
      files[e.path().string()] = ss.str();
    }
    return files;
  };
  auto before = snapshot();

  struct Row {
    const char* path;
    const char* message;
    bool loads;
  };
  const Row rows[] = {
      {"Data/Malformed", "Data/Malformed.json:3:16: malformed json", false},
      {"Data/UnknownType", "Data/UnknownType.json: unknown type 'Nope'", false},
      {"Data/UnknownField", "Data/UnknownField.json: cuont: unknown field", true},
      {"Data/Mistyped", "Data/Mistyped.json: count: expected a whole number, got text", true},
      {"Data/MissingRef", "Data/MissingRef.json: other: missing asset 'Data/Nothing'", true},
      {"Templates/CycleA", "nested template cycle: Templates/CycleA -> Templates/CycleB -> Templates/CycleA", true},
      {"Templates/UnknownComponent", "Templates/UnknownComponent.json: U.components[0]: unknown type 'NoSuchComponent'",
       true},
      {"Templates/UnknownOverride", "Templates/UnknownOverride.json: O.overrides[0]: unknown type 'NoSuchComponent'",
       true},
  };
  LogCapture log;
  std::vector<Object*> all = Resources::LoadAll("", Object::StaticType());
  Resources::LoadAll("", Object::StaticType());  // a second pass reports nothing new
  for (const Row& row : rows) {
    EXPECT_EQ(log.Count(LogLevel::Error, row.message), 1) << row.message << "\n" << AllLines(log);
    EXPECT_EQ(Resources::Load(row.path, Object::StaticType()) != nullptr, row.loads) << row.path;
  }
  EXPECT_EQ(log.Lines().size(), std::size(rows));

  EXPECT_EQ(Resources::Load<TestAsset>("Data/Good")->count, 1);
  EXPECT_EQ(Resources::Load<TestAsset>("Data/UnknownField")->count, 2);
  auto* mistyped = Resources::Load<TestAsset>("Data/Mistyped");
  EXPECT_EQ(mistyped->count, 0);
  EXPECT_EQ(mistyped->label, "kept");
  auto* missing = Resources::Load<TestAsset>("Data/MissingRef");
  EXPECT_EQ(missing->count, 4);
  EXPECT_FALSE(missing->other);
  // The cycle is cut where it closes; the rest of both templates is there.
  auto* a = Resources::Load<GameObject>("Templates/CycleA");
  ASSERT_EQ(a->transform()->childCount(), 1);
  GameObject* b = a->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(b->name(), "B");
  ASSERT_EQ(b->transform()->childCount(), 1);
  EXPECT_EQ(b->transform()->GetChild(0)->gameObject()->name(), "Kept");
  auto* u = Resources::Load<TestPart>("Templates/UnknownComponent");
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(u->hp, 7);
  // An override of a type this binary lacks is skipped; the next override still applies.
  auto* o = Resources::Load<TestPart>("Templates/UnknownOverride");
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->hp, 9);

  EXPECT_EQ(snapshot(), before);
}
