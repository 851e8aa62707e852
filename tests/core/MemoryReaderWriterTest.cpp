/*
 * Pins the byte layout that MemoryWriter produces and checks that MemoryReader turns it back into
 * equal values. The bytes carry no type tags or text lengths, so a reader must make its calls in
 * the order of the writes and know each text's byte count. Other tests give the reader short, odd
 * or malformed bytes, and check which misuse raises an error instead of yielding filler values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/binary/MemoryReader.h"
#include "core/binary/MemoryWriter.h"
#include "engine/base/LibraryError.h"

namespace {
using Bytes = std::vector<uint8_t>;

// Runs one callback on a fresh writer, so a case's expected bytes start at offset 0 with nothing
// before them.
template <class W>
Bytes Written(W&& write) {
  MemoryWriter w;
  write(w);
  return w.GetAllBytes();
}

// The braced types choose the Write overload and so the width: int32_t gives four bytes, int16_t
// two. Text defaults to UTF-16 without length or terminator, so "AB" takes four bytes and empty
// text none. U+1F600 needs the surrogate pair D83D DE00, written low byte first as 3D D8 00 DE.
TEST(MemoryWriterTest, LittleEndianEncodings) {
  struct Case {
    const char* name;
    Bytes bytes;
    Bytes expected;
  } cases[] = {
      {"int 1", Written([](MemoryWriter& w) { w.Write(int32_t{1}); }), {1, 0, 0, 0}},
      {"short -2", Written([](MemoryWriter& w) { w.Write(int16_t{-2}); }), {0xFE, 0xFF}},
      {"true", Written([](MemoryWriter& w) { w.Write(true); }), {1}},
      {"byte", Written([](MemoryWriter& w) { w.Write(uint8_t{0xAB}); }), {0xAB}},
      {"char", Written([](MemoryWriter& w) { w.Write(u'\u20AC'); }), {0xAC, 0x20}},
      {"uint", Written([](MemoryWriter& w) { w.Write(uint32_t{0x01020304}); }), {4, 3, 2, 1}},
      {"long -1", Written([](MemoryWriter& w) { w.Write(int64_t{-1}); }), Bytes(8, 0xFF)},
      {"float 1", Written([](MemoryWriter& w) { w.Write(1.0f); }), {0, 0, 0x80, 0x3F}},
      {"double 1", Written([](MemoryWriter& w) { w.Write(1.0); }), {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
      {"text AB", Written([](MemoryWriter& w) { w.Write("AB"); }), {0x41, 0, 0x42, 0}},
      {"empty text", Written([](MemoryWriter& w) { w.Write(""); }), {}},
      {"text outside the basic plane",
       Written([](MemoryWriter& w) { w.Write("\xF0\x9F\x98\x80"); }),
       {0x3D, 0xD8, 0x00, 0xDE}},
      {"utf-8 text", Written([](MemoryWriter& w) { w.Write("\xC3\xA9", TextEncoding::Utf8); }), {0xC3, 0xA9}},
      {"vector2int",
       Written([](MemoryWriter& w) { w.Write(Vector2Int(1, -1)); }),
       {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.bytes, c.expected) << c.name;
}

TEST(MemoryReaderWriterTest, EveryPrimitiveRoundTrips) {
  DateTime utc{637134336000000000, DateTime::Kind::Utc};
  DateTime unspecified{5, DateTime::Kind::Unspecified};
  DateTime local{638000000000000000, DateTime::Kind::Local};
  MemoryWriter w;
  w.Write(uint8_t{200});
  w.Write(false);
  w.Write(true);
  w.Write(u'Z');
  w.Write(-0.1);
  w.Write(int16_t{-32768});
  w.Write(std::numeric_limits<int32_t>::min());
  w.Write(std::numeric_limits<int64_t>::max());
  w.Write(-0.0f);
  w.Write(uint16_t{65535});
  w.Write(uint32_t{4000000000u});
  w.Write(std::numeric_limits<uint64_t>::max());
  w.Write("h\xC3\xA9llo");
  w.Write(Vector3(1.5f, -2, 3));
  w.Write(Vector2(4, 5));
  w.Write(Vector3Int(-7, 8, 9));
  w.Write(Vector2Int(10, -11));
  w.Write(Quaternion(0.1f, 0.2f, 0.3f, 0.9f));
  w.Write(utc);
  w.Write(unspecified);
  w.Write(local);
  Bytes bytes = w.GetAllBytes();

  MemoryReader r(bytes);
  EXPECT_EQ(r.ReadByte(), 200);
  EXPECT_FALSE(r.ReadBool());
  EXPECT_TRUE(r.ReadBool());
  EXPECT_EQ(r.ReadChar(), u'Z');
  EXPECT_EQ(r.ReadDouble(), -0.1);
  EXPECT_EQ(r.ReadShort(), -32768);
  EXPECT_EQ(r.ReadInt(), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(r.ReadLong(), std::numeric_limits<int64_t>::max());
  float negativeZero = r.ReadFloat();
  // -0.0f compares equal to 0.0f, so signbit is needed to show that the sign survived.
  EXPECT_TRUE(negativeZero == 0.0f && std::signbit(negativeZero));
  EXPECT_EQ(r.ReadUShort(), 65535);
  EXPECT_EQ(r.ReadUInt(), 4000000000u);
  EXPECT_EQ(r.ReadULong(), std::numeric_limits<uint64_t>::max());
  // The argument counts bytes, not characters: five UTF-16 units take ten bytes.
  EXPECT_EQ(r.ReadString(10), "h\xC3\xA9llo");
  EXPECT_EQ(r.ReadVector3(), Vector3(1.5f, -2, 3));
  EXPECT_EQ(r.ReadVector2(), Vector2(4, 5));
  EXPECT_EQ(r.ReadVector3Int(), Vector3Int(-7, 8, 9));
  EXPECT_EQ(r.ReadVector2Int(), Vector2Int(10, -11));
  Quaternion q = r.ReadQuaternion();
  EXPECT_EQ(q.x, 0.1f);
  EXPECT_EQ(q.w, 0.9f);
  EXPECT_EQ(r.ReadDateTime(), utc);
  EXPECT_EQ(r.ReadDateTime(), unspecified);
  EXPECT_EQ(r.ReadDateTime(), local);
  // 255 is what ReadByte returns at the end, so the reads above left no bytes over.
  EXPECT_EQ(r.ReadByte(), 255);
}

TEST(MemoryReaderWriterTest, DateTimeBinaryForm) {
  DateTime utc{1234, DateTime::Kind::Utc};
  // The top two bits hold the kind (0 unspecified, 1 UTC, 2 local) and the lower 62 hold the
  // ticks.
  EXPECT_EQ(static_cast<uint64_t>(utc.ToBinary()), (uint64_t{1} << 62) | 1234u);
  EXPECT_EQ((DateTime{1234, DateTime::Kind::Unspecified}.ToBinary()), 1234);
  // A local time is stored as its UTC ticks with the local kind.
  DateTime local{638000000000000000, DateTime::Kind::Local};
  uint64_t bits = static_cast<uint64_t>(local.ToBinary());
  EXPECT_EQ(bits >> 62, 2u);
  EXPECT_EQ(static_cast<int64_t>(bits & 0x3FFFFFFFFFFFFFFFull), local.ticks - DateTime::LocalOffsetTicks(local.ticks));
  // Ticks past the calendar's end are refused, not turned into a date.
  EXPECT_THROW(DateTime::FromBinary(0x3FFFFFFFFFFFFFFF), LibraryError);
}

TEST(MemoryReaderTest, PastTheEndReadsZerosAndNeverFails) {
  Bytes three{0x01, 0x02, 0x03};
  MemoryReader r(three);
  // Four bytes are wanted and three exist; the missing high byte counts as zero, giving
  // 0x00030201.
  EXPECT_EQ(r.ReadInt(), 0x030201);
  // ReadByte differs from the wider reads: at the end it gives 255, not 0, which a caller cannot
  // tell from a stored 255.
  EXPECT_EQ(r.ReadByte(), 255);
  EXPECT_EQ(r.ReadLong(), 0);
  EXPECT_EQ(r.ReadBytes(4), Bytes(4, 0));
  // Four missing bytes decode as two NUL characters, not as empty text. The explicit length 2 is
  // needed because a plain C string would stop at the first NUL.
  EXPECT_EQ(r.ReadString(4), std::string("\0\0", 2));
  // Running out of data is tolerated, but a negative count is an error even at the end.
  EXPECT_THROW(r.ReadBytes(-1), LibraryError);
  EXPECT_THROW(r.ReadString(-2), LibraryError);

  Bytes partial{0x41, 0x00, 0x42, 0x00, 0x43};
  MemoryReader tail(partial);
  // The result keeps the requested length: five real bytes, then two zeros.
  EXPECT_EQ(tail.ReadBytes(7), (Bytes{0x41, 0, 0x42, 0, 0x43, 0, 0}));
}

TEST(MemoryReaderTest, OddAndMalformedUtf16) {
  Bytes odd{0x41, 0x00, 0x42, 0x00, 0x43};
  MemoryReader r(odd);
  // Two whole units are decoded, and the leftover fifth byte becomes U+FFFD, whose UTF-8 form is
  // EF BF BD.
  EXPECT_EQ(r.ReadString(5), "AB\xEF\xBF\xBD");
  Bytes lone{0x00, 0xD8, 0x41, 0x00};  // a high surrogate without its pair
  MemoryReader s(lone);
  // The unpaired surrogate costs one replacement character and the A after it is kept. The literal
  // is split because A is a hex digit and would otherwise be read as part of the \xBD escape.
  EXPECT_EQ(s.ReadString(4),
            "\xEF\xBF\xBD"
            "A");
  Bytes ascii{0x48, 0x69, 0xE9};
  MemoryReader a(ascii);
  // 0xE9 is outside ASCII and becomes a question mark here, not U+FFFD.
  EXPECT_EQ(a.ReadString(3, TextEncoding::Ascii), "Hi?");
}

TEST(MemoryReaderWriterTest, GetBytesAndDispose) {
  MemoryWriter w;
  w.Write(int32_t{7});
  w.Write(2.0f);
  EXPECT_EQ(w.GetAllBytes().size(), 8u);
  // Offset 4 skips the int; 2.0f is 0x40000000, so its only non-zero byte comes last.
  EXPECT_EQ(w.GetBytes(4, 4), (Bytes{0, 0, 0, 0x40}));
  // 6 + 4 passes the eight bytes written. Unlike the reader, the writer refuses such a range and
  // does not pad it.
  EXPECT_THROW(w.GetBytes(6, 4), LibraryError);
  EXPECT_THROW(w.GetBytes(-1, 2), LibraryError);
  Bytes bytes = w.GetAllBytes();
  MemoryReader r(bytes);
  EXPECT_EQ(r.ReadInt(), 7);
  EXPECT_EQ(r.ReadFloat(), 2.0f);
  w.Dispose();
  r.Dispose();
  EXPECT_THROW(w.Write(true), LibraryError);
  EXPECT_THROW(w.GetAllBytes(), LibraryError);
  // After Dispose a read throws; it must not look like the end of the data, which would give 255.
  EXPECT_THROW(r.ReadByte(), LibraryError);
  EXPECT_THROW(r.ReadInt(), LibraryError);
}
}  // namespace
