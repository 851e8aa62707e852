/*
 * Checks how fields travel between objects, JSON and text. Values go out through ToJson and ToText
 * and come back through Parse and FromJson, while Instantiate and FieldCopy move them from object
 * to object. Fill supplies one demanding set of values for the round trip, the text layout and the
 * field copy. Plain structs with a Fields method take the same route as assets, and the remaining
 * tests cover bad input, asset lifetime and file writing.
 */
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/assets/FieldCopy.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/JsonFields.h"
#include "engine/platform/Files.h"
#include "support/AssetTest.h"
#include "support/TempDir.h"

using json = nlohmann::ordered_json;

namespace {
// Picks values that expose a lossy path, not just ones that differ from the defaults. `other` may
// be null, which the text layout test uses to see an unset reference.
void Fill(TestAsset& a, TestAsset* other) {
  a.flag = true;
  a.count = -123456;
  // The largest value the field accepts; 256 is refused as out of range in the bad value table.
  a.small = 255;
  // Above 4294967296, so passing through a 32-bit integer would change it.
  a.big = 9000000000000LL;
  a.speed = 0.1f;
  // One third has no short decimal form, so the text must carry enough digits to give back the
  // same double.
  a.precise = 1.0 / 3.0;
  // The quotes need escaping in JSON, and the last letter takes more than one byte in UTF-8.
  a.label = "Air Shockwave \"Damage\" ü";
  a.kind = TestKind::Special;
  a.v2 = {1.5f, -2.25f};
  a.v3 = {0.3f, 1e-7f, -4.0f};
  a.v4 = {1, 2, 3, 4};
  a.rot = Quaternion::Euler(10, 20, 30);
  a.tint = {0.2f, 0.4f, 0.6f, 0.8f};
  a.tint32 = {1, 2, 3, 254};
  a.cell = {-3, 7};
  a.cell3 = {1, -2, 3};
  a.area = {0.5f, 1.5f, 10, 20};
  // The third value is not a stored field, so 99 must not turn up on the other side of a round
  // trip.
  a.range = {2.5f, 7.5f, 99.0f};
  a.numbers = {3, 1, 2};
  a.switches = {true, false, true};
  a.ranges = {{0, 1, 5}, {-1, 1, 5}};
  // Given latest first on purpose of the check: the tests expect the key at time 0 in front, so
  // the curve has to sort them.
  a.curve.SetKeys({Keyframe(1, 1, 1, 0), Keyframe(0, 0, 0, 1)});
  // 3e38 is close to the float maximum of about 3.4e38. Negative zero equals zero under ==, so the
  // tests look at its sign bit instead.
  a.weights = {0.25f, 3e38f, -0.0f};
  // This field accepts "Infinity" in a file, while `weights`, `speed` and `precise` refuse it.
  a.limit = std::numeric_limits<float>::infinity();
  a.other = other;
  a.rawOther = other;
}
}  // namespace

TEST_F(AssetTest, EveryFieldKindSurvivesARoundTripThroughText) {
  auto* kick = Resources::Load<TestAsset>("Data/Kick");
  ASSERT_NE(kick, nullptr);
  auto* src = ScriptableObject::CreateInstance<TestAsset>();
  Fill(*src, kick);
  // Going through text and not just the JSON tree also tests number formatting and escaping.
  std::string text = JsonFields::ToText(JsonFields::ToJson(*src));

  json j;
  Status parsed = JsonFields::Parse(text, "mem", j);
  ASSERT_TRUE(parsed.ok) << parsed.message;
  auto* dst = ScriptableObject::CreateInstance<TestAsset>();
  LogCapture log;
  EXPECT_TRUE(JsonFields::FromJson(j, *dst, "mem"));
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;

  EXPECT_EQ(dst->flag, true);
  EXPECT_EQ(dst->count, -123456);
  EXPECT_EQ(dst->small, 255);
  EXPECT_EQ(dst->big, 9000000000000LL);
  EXPECT_EQ(dst->speed, 0.1f);
  EXPECT_EQ(dst->precise, 1.0 / 3.0);
  EXPECT_EQ(dst->label, src->label);
  EXPECT_EQ(dst->kind, TestKind::Special);
  EXPECT_EQ(dst->v2, src->v2);
  EXPECT_EQ(dst->v3, src->v3);
  EXPECT_EQ(dst->v4, src->v4);
  EXPECT_EQ(dst->rot.x, src->rot.x);
  EXPECT_EQ(dst->rot.w, src->rot.w);
  EXPECT_EQ(dst->tint.r, 0.2f);
  EXPECT_EQ(dst->tint.a, 0.8f);
  EXPECT_EQ(dst->tint32.a, 254);
  EXPECT_EQ(dst->cell, src->cell);
  EXPECT_EQ(dst->cell3, src->cell3);
  EXPECT_EQ(dst->area.height, 20.0f);
  EXPECT_EQ(dst->range.min, 2.5f);
  EXPECT_EQ(dst->range.max, 7.5f);
  EXPECT_EQ(dst->range.drawn, -1.0f);  // only min and max are stored
  EXPECT_EQ(dst->numbers, src->numbers);
  EXPECT_EQ(dst->switches, src->switches);
  ASSERT_EQ(dst->ranges.size(), 2u);
  EXPECT_EQ(dst->ranges[1].min, -1.0f);
  ASSERT_EQ(dst->curve.keys().size(), 2u);
  EXPECT_EQ(dst->curve.keys()[0].outTangent, 1.0f);
  EXPECT_EQ(dst->curve.keys()[1].inTangent, 1.0f);
  EXPECT_EQ(dst->curve.keys()[1].time, 1.0f);
  // Equal keys and tangents lead to the same arithmetic, so an exact comparison between keys is
  // fair.
  EXPECT_EQ(dst->curve.Evaluate(0.3f), src->curve.Evaluate(0.3f));
  EXPECT_EQ(dst->weights[0], 0.25f);
  EXPECT_EQ(dst->weights[1], 3e38f);
  EXPECT_TRUE(std::isinf(dst->limit));
  EXPECT_TRUE(std::signbit(dst->weights[2]));
  // The reference is stored as an asset path and must lead back to the same loaded object, for the
  // Ref and the raw pointer alike.
  EXPECT_EQ(dst->other.get(), kick);
  EXPECT_EQ(dst->rawOther, kick);
}

TEST_F(AssetTest, WrittenTextKeepsDeclarationOrderIndentationAndShortDecimals) {
  auto* a = ScriptableObject::CreateInstance<TestAsset>();
  Fill(*a, nullptr);
  json j = JsonFields::ToJson(*a);
  std::vector<std::string> keys;
  // The order can be checked because ordered_json keeps insertion order; plain nlohmann::json
  // would sort the keys.
  for (auto& [k, v] : j.items()) keys.push_back(k);
  ASSERT_GE(keys.size(), 4u);
  EXPECT_EQ(keys[0], "$type");
  EXPECT_EQ(keys[1], "flag");
  EXPECT_EQ(keys[2], "count");
  // Ties the test to the last field TestAsset lists, so a field added after it means changing this
  // line.
  EXPECT_EQ(keys.back(), "prefab");
  EXPECT_EQ(j["kind"], "Special");
  EXPECT_EQ(j["range"].dump(), R"({"min":2.5,"max":7.5})");
  EXPECT_EQ(j["curve"].dump(),
            R"([{"time":0,"value":0,"inTangent":0,"outTangent":1},{"time":1,"value":1,"inTangent":1,"outTangent":0}])");
  EXPECT_EQ(j["other"], nullptr);

  std::string text = JsonFields::ToText(j);
  EXPECT_NE(text.find("\n    \"flag\": true,"), std::string::npos);
  // Widened to double, 0.1f would print as 0.10000000149011612, so the writer must choose the
  // shortest decimal that still reads back as the same float.
  EXPECT_NE(text.find("\"speed\": 0.1,"), std::string::npos);
  // Eight spaces are two levels of four: list elements stand on lines of their own inside the
  // object.
  EXPECT_NE(text.find("\n        0.25,"), std::string::npos);
  // JSON has no number for infinity, so it is written as text.
  EXPECT_NE(text.find("\"Infinity\""), std::string::npos);
  EXPECT_EQ(text.back(), '\n');
}

TEST_F(AssetTest, ReadProblemsNameTheFieldPathAndKeepDefaults) {
  struct Row {
    const char* json;
    const char* message;
  };
  // A message starts with the source name "mem", then the path down to the faulty value, with list
  // positions in brackets: a misspelt member in the first range is "ranges[0].mxa".
  const Row rows[] = {
      {R"({"count": "three"})", "mem: count: expected a whole number, got text"},
      {R"({"count": 1.5})", "mem: count: expected a whole number, got a number"},
      {R"({"small": 256})", "mem: small: 256 is out of range"},
      {R"({"kind": "Medium"})", "mem: kind: unknown value 'Medium'"},
      {R"({"v3": [1, 2]})", "mem: v3: expected a list of 3 numbers"},
      {R"({"tint32": [1, 2, 3, 300]})", "mem: tint32[3]: 300 is out of range"},
      {R"({"ranges": [{"min": 1, "mxa": 2}]})", "mem: ranges[0].mxa: unknown field"},
      {R"({"weights": [1, 2]})", "mem: weights: expected 3 elements, got 2"},
      {R"({"other": 5})", "mem: other: expected an asset path or null"},
      {R"({"other": "Data/Aardvark"})", "mem: other: 'Data/Aardvark' is not a TestAsset"},
      {R"({"other": "../etc/passwd"})", "mem: other: bad asset path '../etc/passwd'"},
      {R"({"other": "#Torso"})", "object paths only work inside a template or scene"},
      {R"({"flag": 1})", "mem: flag: expected true or false, got a number"},
      {R"({"speed": 1e300})", "mem: speed: too large for a float"},
      // Files hold finite numbers, "Infinity" only where the field documents it.
      {R"({"speed": "NaN"})", "mem: speed: 'NaN' is refused: give a finite number"},
      {R"({"precise": "Infinity"})", "mem: precise: 'Infinity' is refused"},
      {R"({"v3": [0, "-Infinity", 0]})", "mem: v3[1]: '-Infinity' is refused"},
      {R"({"weights": [1, "Infinity", 2]})", "mem: weights[1]: 'Infinity' is refused"},
      {R"({"limit": -1})", "mem: limit: -1 is out of range: at least 0, or \"Infinity\""},
      {R"({"limit": "NaN"})", "mem: limit: 'NaN' is refused"},
  };
  for (const Row& row : rows) {
    auto* a = ScriptableObject::CreateInstance<TestAsset>();
    // Set to something other than the default 0, so the check below can tell a kept value from a
    // reset one. For the text "three", count must still be 42 afterwards.
    a->count = 42;
    LogCapture log;
    EXPECT_FALSE(JsonFields::FromJson(json::parse(row.json), *a, "mem")) << row.json;
    ASSERT_EQ(log.Lines().size(), 1u) << row.json;
    EXPECT_NE(log.Lines()[0].text.find(row.message), std::string::npos) << log.Lines()[0].text;
    EXPECT_EQ(a->count, 42) << row.json;
    EXPECT_EQ(a->small, 0) << row.json;
    EXPECT_EQ(a->kind, TestKind::Light) << row.json;
    EXPECT_EQ(a->other.get(), nullptr) << row.json;
  }
}

TEST_F(AssetTest, MalformedTextIsReportedWithLineAndColumn) {
  json j;
  // The stray bracket is on the third line, after two spaces, "b" in quotes, a colon and a space,
  // which makes it column 8.
  Status parsed = JsonFields::Parse("{\n  \"a\": 1,\n  \"b\": ]\n}", "x.json", j);
  EXPECT_FALSE(parsed.ok);
  // rfind with position 0 can match at the very start alone, so this is a prefix test.
  EXPECT_EQ(parsed.message.rfind("x.json:3:8: malformed json", 0), 0u) << parsed.message;
}

TEST_F(AssetTest, DataAssetCopyIsIndependentOfItsSource) {
  auto* punch = Resources::Load<TestAsset>("Data/Punch");
  ASSERT_NE(punch, nullptr);
  // Changed in memory after loading, so the copy must take its values from the live object and not
  // from the file.
  punch->numbers = {1, 2};
  punch->ranges = {{1, 2, 0}};
  // Loading may already have enabled assets, so the test measures the increase instead of a fixed
  // number.
  const int enabledBefore = TestAsset::Enabled();

  TestAsset* copy = Instantiate(punch);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, punch);
  EXPECT_EQ(copy->name(), "Punch(Clone)");
  EXPECT_EQ(TestAsset::Enabled(), enabledBefore + 1);
  EXPECT_EQ(copy->count, 5);
  EXPECT_EQ(copy->other.get(), punch->other.get());  // references to other assets are kept

  // A copy carries unlimited and unset values as its source holds them.
  punch->weights = {std::numeric_limits<float>::infinity(), std::nanf(""), 1};
  TestAsset* again = Instantiate(punch);
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(std::isinf(again->weights[0]));
  EXPECT_TRUE(std::isnan(again->weights[1]));

  // Changes a list, a struct inside a list and a plain number of the copy; a shared container
  // would show in the source.
  copy->numbers.push_back(3);
  copy->ranges[0].max = 9;
  copy->count = 99;
  EXPECT_EQ(punch->numbers, (std::vector<int>{1, 2}));
  EXPECT_EQ(punch->ranges[0].max, 2.0f);
  EXPECT_EQ(punch->count, 5);
  // The copy has no asset path of its own, and loading the path still gives the source.
  EXPECT_TRUE(Resources::GetPath(copy).empty());
  EXPECT_EQ(Resources::Load<TestAsset>("Data/Punch"), punch);

  // The copy keeps its own class.
  auto* kick = Resources::Load<TestDerivedAsset>("Data/Kick");
  ASSERT_NE(kick, nullptr);
  // The template argument is the base class, so the derived type has to come from the object
  // itself.
  auto* kickCopy = dynamic_cast<TestDerivedAsset*>(Instantiate<TestAsset>(kick));
  ASSERT_NE(kickCopy, nullptr);
  EXPECT_EQ(kickCopy->extra, 3);
}

TEST_F(AssetTest, CreatedAssetsRunTheirHooksAndGoWithUnloadAll) {
  Ref<TestAsset> a = ScriptableObject::CreateInstance<TestAsset>();
  ASSERT_TRUE(a);
  // An absolute count, which relies on the counters starting from zero in this test.
  EXPECT_EQ(TestAsset::Enabled(), 1);
  EXPECT_EQ(a->count, 0);
  LogCapture log;
  // Neither name can be created: the first is not a ScriptableObject type, the second is the base
  // itself. Both calls answer null and log one line.
  EXPECT_EQ(ScriptableObject::CreateInstance("Transform"), nullptr);
  EXPECT_EQ(ScriptableObject::CreateInstance("ScriptableObject"), nullptr);
  EXPECT_EQ(log.Lines().size(), 2u);
  Resources::UnloadAll();
  // The Ref doesn't keep the asset alive; it reads as empty once UnloadAll has destroyed the
  // object.
  EXPECT_FALSE(a);
  EXPECT_EQ(TestAsset::Destroyed(), 1);
}

namespace {
// Fields serves both writing and reading, so the strings are the keys in saved text and their
// order is the order written. Renaming one breaks the reading of text saved earlier.
struct WaveRecord {
  std::string enemyType;
  int enemyCount = 1;
  TestKind spawn = TestKind::Light;
  void Fields(FieldVisitor& v) {
    v.Field("enemyType", enemyType);
    v.Field("enemyCount", enemyCount);
    v.Field("spawn", spawn);
  }
};
struct FloorRecord {
  std::vector<WaveRecord> waves;
  void Fields(FieldVisitor& v) { v.Field("waves", waves); }
};
// Nested records are reached by visiting the lists: floors visit their waves, and waves their own
// fields.
struct GameRecord {
  std::string saveName;  // not stored
  float perFloor = 1.0f;
  std::string message;
  std::vector<std::string> moves;
  std::vector<FloorRecord> floors;
  void Fields(FieldVisitor& v) {
    v.Field("perFloor", perFloor);
    v.Field("message", message);
    v.Field("moves", moves);
    v.Field("floors", floors);
  }
};
}  // namespace

TEST_F(AssetTest, PlainRecordsSaveAsPrettyTextAndLoadBack) {
  GameRecord empty;
  EXPECT_EQ(JsonFields::ToText(empty),
            "{\n    \"perFloor\": 1,\n    \"message\": \"\",\n    \"moves\": [],\n    \"floors\": []\n}\n");

  GameRecord rec;
  rec.saveName = "Acme";
  rec.perFloor = 0.25f;
  rec.moves = {"Punch", "Kick"};
  // The first floor has two waves and the second none, so an empty record inside a list must also
  // survive.
  rec.floors = {{{{"Intern", 3, TestKind::Heavy}, {"Wait", 2, TestKind::Light}}}, {}};
  // Writes enums as numbers, Heavy as 1, where the default style writes names such as "Special".
  // The reader gets no style and must accept the number.
  std::string text = JsonFields::ToText(rec, JsonFields::EnumStyle::Numbers);
  EXPECT_NE(text.find("\"spawn\": 1"), std::string::npos) << text;

  GameRecord back;
  Status read = JsonFields::FromText(text, back, "Acme.startup");
  ASSERT_TRUE(read.ok) << read.message;
  // The name was set on the source but isn't visited, so it stays at its default here.
  EXPECT_EQ(back.saveName, "");
  EXPECT_EQ(back.perFloor, 0.25f);
  EXPECT_EQ(back.moves, rec.moves);
  ASSERT_EQ(back.floors.size(), 2u);
  ASSERT_EQ(back.floors[0].waves.size(), 2u);
  EXPECT_EQ(back.floors[0].waves[0].enemyType, "Intern");
  EXPECT_EQ(back.floors[0].waves[0].spawn, TestKind::Heavy);
  EXPECT_EQ(back.floors[0].waves[1].enemyCount, 2);
  EXPECT_TRUE(back.floors[1].waves.empty());

  LogCapture log;
  // The closing brace is missing, so the error comes from the parser and starts with the source
  // name and line.
  Status bad = JsonFields::FromText("{\"moves\": [1]", back, "Bad.startup");
  EXPECT_FALSE(bad.ok);
  EXPECT_EQ(bad.message.rfind("Bad.startup:1:", 0), 0u) << bad.message;
}

TEST_F(AssetTest, WriteFileReplacesWholeOrLeavesThingsAlone) {
  TempDir scratch;
  const std::string& dir = scratch.path();
  std::string file = dir + "/a.json";
  std::string text;
  // The first text is longer than the second, so writing over it without cutting the file would
  // leave a tail behind.
  ASSERT_TRUE(JsonFields::WriteFile(file, "{\"long\": \"first version\"}\n"));
  ASSERT_TRUE(JsonFields::WriteFile(file, "{}\n"));
  ASSERT_TRUE(Files::ReadAllText(file, text));
  EXPECT_EQ(text, "{}\n");
  EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
  // The parent folder is not created on demand; the failure comes back in the Status.
  Status missing = JsonFields::WriteFile(dir + "/missing/b.json", "{}");
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.message.find("can't write"), std::string::npos);
}

TEST_F(AssetTest, AFieldCopySetsEveryListedFieldButTheSkippedOnes) {
  auto* kick = Resources::Load<TestAsset>("Data/Kick");
  ASSERT_NE(kick, nullptr);
  auto* src = ScriptableObject::CreateInstance<TestAsset>();
  Fill(*src, kick);
  auto* dst = ScriptableObject::CreateInstance<TestAsset>();
  dst->label = "own";
  // Longer than the source's three numbers, so the copy must replace the list and not just
  // overwrite its front.
  dst->numbers = {9, 9, 9, 9, 9};
  dst->range = {-1.0f, -2.0f, 42.0f};
  LogCapture log;
  // "min" is a member of `range`, not of the asset, and is listed to show that skipping doesn't
  // reach into nested structs.
  FieldCopy::Copy(*src, *dst, {"label", "min"});
  EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;

  EXPECT_EQ(dst->label, "own");
  EXPECT_EQ(dst->range.min, 2.5f);     // only top-level names are skipped
  EXPECT_EQ(dst->range.drawn, 42.0f);  // not in the list
  EXPECT_EQ(dst->numbers, src->numbers);
  EXPECT_TRUE(std::signbit(dst->weights[2]));
  EXPECT_EQ(dst->other.get(), kick);
  EXPECT_EQ(dst->rawOther, kick);
  // Covers the fields not checked by name above. The label is removed from both sides because it
  // was skipped and differs.
  json s = JsonFields::ToJson(*src), d = JsonFields::ToJson(*dst);
  s.erase("label");
  d.erase("label");
  EXPECT_EQ(d, s);
  // The source is unchanged.
  EXPECT_EQ(src->label, "Air Shockwave \"Damage\" ü");
  EXPECT_EQ(src->numbers, (std::vector<int>{3, 1, 2}));
}

TEST_F(AssetTest, AFieldCopyBetweenDifferentTypesIsReported) {
  auto* src = ScriptableObject::CreateInstance<OtherAsset>();
  auto* dst = ScriptableObject::CreateInstance<TestAsset>();
  src->SetName("Other");
  LogCapture log;
  FieldCopy::Copy(*src, *dst);
  // The mismatch must leave the target alone and give one line, which names the source object and
  // the target's type.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "copy of Other: fields differ from TestAsset");
  EXPECT_EQ(dst->flag, false);
}
