/*
 * Tests checksums, object storage in bytes and files, CSV lines and editor preferences used in a
 * build. Objects describe themselves through Fields, which hands each member to a visitor under a
 * name. File tests work in a temporary directory held by the fixture, and bad data must end in an
 * exception. CSV is checked in both directions, and preferences by their fallback values and log
 * entries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/io/CSV.h"
#include "core/io/EditorPrefsUtils.h"
#include "core/io/IOUtils.h"
#include "engine/base/Debug.h"
#include "engine/platform/Files.h"
#include "support/TempDir.h"

namespace {
using Bytes = std::vector<uint8_t>;
Bytes Of(const std::string& s) { return Bytes(s.begin(), s.end()); }

// These are values of the common CRC-32, for which "123456789" is the usual check input. A single
// zero byte must give a different result from no data at all.
TEST(IOUtilsTest, CrcCheckValues) {
  struct Case {
    std::string data;
    uint32_t crc;
  } cases[] = {
      {"", 0u},
      {"123456789", 0xCBF43926u},
      {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
      {std::string(1, '\0'), 0xD202EF8Du},
  };
  for (const Case& c : cases) EXPECT_EQ(IOUtils::GetCRCChecksum(Of(c.data)), c.crc) << c.data;
  // The byte form puts the lowest byte first, so 0xCBF43926 becomes 26 39 F4 CB.
  EXPECT_EQ(IOUtils::GetCRCChecksumBytes(Of("123456789")), (Bytes{0x26, 0x39, 0xF4, 0xCB}));
  EXPECT_EQ(IOUtils::GetCRCChecksumBytes({}).size(), 4u);
}

struct Inner {
  float weight = 0.0f;
  void Fields(FieldVisitor& v) { v.Field("weight", weight); }
};
// Holds a number, a string, a list and a nested object, so that one round trip covers each kind.
// The tests fill it by position, so the member order matters.
struct Record {
  int id = 0;
  std::string name;
  std::vector<int> scores;
  Inner inner;
  void Fields(FieldVisitor& v) {
    v.Field("id", id);
    v.Field("name", name);
    v.Field("scores", scores);
    v.Field("inner", inner);
  }
};
// Its one field also exists in Record, so its bytes help show that data stored from another type
// is refused.
struct OtherRecord {
  int id = 0;
  void Fields(FieldVisitor& v) { v.Field("id", id); }
};

class ObjectFilesTest : public ::testing::Test {
 protected:
  TempDir temp;
  // Initialised from temp, so it has to be declared after it.
  std::string dir = temp.path();
};

TEST_F(ObjectFilesTest, RecordsRoundTripThroughBytesAndFiles) {
  Record r{7, "seven", {1, 2, 3}, {2.5f}};
  Record back = IOUtils::BytesToObject<Record>(IOUtils::ObjectToBytes(r));
  EXPECT_EQ(back.id, 7);
  EXPECT_EQ(back.name, "seven");
  EXPECT_EQ(back.scores, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(back.inner.weight, 2.5f);

  std::string path = dir + "/record.bin";
  IOUtils::ObjectToFile(r, path);
  r.name = "changed";
  // The file exists by now, so this write has to replace its contents and still leave just one
  // file.
  IOUtils::ObjectToFile(r, path);
  EXPECT_EQ(IOUtils::FileToObject<Record>(path).name, "changed");
  EXPECT_EQ(Files::GetFiles(dir).size(), 1u) << "no temporary file left behind";
}

TEST_F(ObjectFilesTest, MissingAndUnwritableFiles) {
  Record r;
  EXPECT_THROW(IOUtils::FileToObject<Record>(dir + "/missing.bin"), IOError);
  // Too large to be a record: refused without being read.
  TempDir::Write(dir + "/huge.bin", std::string(JsonFields::kMaxFileBytes + 1, ' '));
  EXPECT_THROW(IOUtils::FileToObject<Record>(dir + "/huge.bin"), IOError);
  // Removed so that the last check finds only the blocker in the folder.
  ASSERT_TRUE(Files::DeleteFile(dir + "/huge.bin"));
  // A file in place of the folder: nothing can be written under it.
  std::string blocker = dir + "/blocker";
  ASSERT_TRUE(Files::WriteAllText(blocker, "x"));
  EXPECT_THROW(IOUtils::ObjectToFile(r, blocker + "/record.bin"), IOError);
  // A folder in place of the file: refused, and the folder is untouched.
  EXPECT_THROW(IOUtils::ObjectToFile(r, dir), IOError);
  EXPECT_EQ(Files::GetFiles(dir), std::vector<std::string>{blocker});
}

TEST(ObjectBytesTest, CorruptOrHostileDataIsRefused) {
  Record r{1, "x", {}, {}};
  Bytes good = IOUtils::ObjectToBytes(r);
  // A parser that calls itself for each bracket without a limit could run out of stack at this
  // depth, so the data has to be refused with an ordinary error.
  std::string nested = std::string(100000, '[') + std::string(100000, ']');
  OtherRecord other;
  Bytes otherBytes = IOUtils::ObjectToBytes(other);
  // Each entry spoils the data in its own way. The field type case replaces the stored "x" with
  // [1] and leaves the rest as it was; the last case is one byte over the size limit.
  std::vector<std::pair<std::string, Bytes>> cases = {
      {"empty", {}},
      {"truncated", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
      {"not json", Of("\x01\x02garbage")},
      {"plain json", Of("{\"id\": 3}")},
      {"deep nesting", Of(nested)},
      {"another type", otherBytes},
      {"wrong field type", Of(std::string(good.begin(), good.end())
                                  .replace(std::string(good.begin(), good.end()).find("\"x\""), 3, "[1]"))},
      {"too large", Bytes(JsonFields::kMaxFileBytes + 1, ' ')},
  };
  LogCapture log;
  for (const auto& [name, bytes] : cases) {
    // Adds the case name to a failure message, since one assertion serves the whole table.
    SCOPED_TRACE(name);
    EXPECT_THROW(IOUtils::BytesToObject<Record>(bytes), LibraryError);
  }
}

using Fields = std::vector<CSV::Field>;
TEST(CSVTest, ParseLine) {
  // Spaces outside quotes are trimmed and those inside are kept, and a doubled quote within quotes
  // stands for one. An empty field between commas reads as nullopt, but a comma at the end adds no
  // field.
  struct Case {
    std::string line;
    Fields fields;
  } cases[] = {
      {"a,b,c", {"a", "b", "c"}},
      {" a , b ", {"a", "b"}},
      {"a,,b", {"a", std::nullopt, "b"}},
      {"a,b,", {"a", "b"}},
      {"", {}},
      {"\"x,y\",z", {"x,y", "z"}},
      {"\"say \"\"hi\"\"\",2", {"say \"hi\"", "2"}},
      {"\" padded \"", {" padded "}},
      {"a,\"b", {"a", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(CSV::ParseLine(c.line), c.fields) << c.line;
  EXPECT_THROW(CSV::ParseLine("a,\""), LibraryError);
  EXPECT_THROW(CSV::ParseLine(" \" "), LibraryError);
}

TEST(CSVTest, ParseLineIntoColumns) {
  LogCapture log;
  // The result is fitted to the column count: extra fields are dropped with an error in the log,
  // and absent ones are filled with nullopt silently.
  EXPECT_EQ(CSV::ParseLine("a,b,c", 2), (Fields{"a", "b"}));
  EXPECT_EQ(log.Count(LogLevel::Error, "More fields than expected in CSV line."), 1);
  log.Clear();
  EXPECT_EQ(CSV::ParseLine("a", 3), (Fields{"a", std::nullopt, std::nullopt}));
  EXPECT_EQ(CSV::ParseLine("a,b", 2), (Fields{"a", "b"}));
  EXPECT_EQ(log.Lines().size(), 0u);
  EXPECT_THROW(CSV::ParseLine("a", -1), LibraryError);
}

TEST(CSVTest, CreateLineRoundTrips) {
  // A null is written as an empty field and outer spaces are trimmed, so this line would read back
  // as a, nullopt, b.
  EXPECT_EQ(CSV::CreateLine({"a", nullptr, " b "}), "a,,b");
  EXPECT_EQ(CSV::CreateLine({"x,y"}), "\"x,y\"");
  EXPECT_EQ(CSV::CreateLine({3}), "3");
  EXPECT_EQ(CSV::CreateLine({"say \"hi\""}), "\"say \"\"hi\"\"\"");
  EXPECT_EQ(CSV::CreateLine({}), "");
  std::vector<CSV::Value> fields{"plain", "with, comma", "q\"uote", 2.5f, true};
  Fields parsed = CSV::ParseLine(CSV::CreateLine(fields));
  // Values come back as text, so the number returns as "2.5" and the boolean as "True".
  EXPECT_EQ(parsed, (Fields{"plain", "with, comma", "q\"uote", "2.5", "True"}));
}

TEST(EditorPrefsUtilsTest, EveryReadGivesTheDefaultAndLogsOnce) {
  LogCapture log;
  EXPECT_TRUE(EditorPrefsUtils::GetBool("flag", true));
  EXPECT_EQ(EditorPrefsUtils::GetString("text"), "");
  EXPECT_EQ(EditorPrefsUtils::GetInt("count", 4), 4);
  EXPECT_EQ(EditorPrefsUtils::GetFloat("ratio", 0.5f), 0.5f);
  // With no default passed, the colour falls back to white.
  Color white = EditorPrefsUtils::GetColour("tint");
  EXPECT_EQ(white.r, 1.0f);
  EXPECT_EQ(white.a, 1.0f);
  EXPECT_FALSE(EditorPrefsUtils::GetAssetList("assets").has_value());
  EXPECT_EQ(EditorPrefsUtils::GetStringList("names", std::vector<std::string>{"k"})->front(), "k");
  EditorPrefsUtils::SetStringList("names", {"a"});
  EditorPrefsUtils::SetAssetList("assets", {});
  EXPECT_EQ(EditorPrefsUtils::GetEnum("mode", 3), 3);
  for (const char* name : {"flag", "text", "count", "ratio", "tint", "assets", "names", "mode"})
    EXPECT_GE(log.Count(LogLevel::Error, std::string("Trying to use editor preference in build: ") + name), 1) << name;
  // A colour has several channels but must still log only once.
  EXPECT_EQ(log.Count(LogLevel::Error, "Trying to use editor preference in build: tint"), 1);
  // Eight reads and two writes, with one entry each.
  EXPECT_EQ(log.Lines().size(), 10u);
}
}  // namespace
