/*
 * Computes checksums and puts a record's JSON into a tagged envelope and takes it out again. Wrap
 * and Unwrap must agree on the three keys, the format text and the type tag. The checksum
 * functions stand apart: the envelope neither stores nor checks a CRC.
 */
#include "core/io/IOUtils.h"

#include <array>

namespace IOUtils {
namespace {
// Part of the stored data: changing it makes Unwrap refuse records written before.
constexpr const char* kFormat = "corner-office record";

std::array<uint32_t, 256> ComputeCRCTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    // Eight shift steps, one per bit, low bit first. For i = 128 the set bit reaches the bottom
    // after seven shifts, and the eighth gives 0xEDB88320.
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}

[[noreturn]] void Refuse(const std::string& why) {
  throw LibraryError("Object data refused: " + why, LibraryError::Kind::Format);
}

}  // namespace

uint32_t GetCRCChecksum(const std::vector<uint8_t>& bytes) {
  static const std::array<uint32_t, 256> table = ComputeCRCTable();
  // Starting from all ones makes leading zero bytes count, and the final inversion turns the
  // untouched register into 0 for empty input.
  uint32_t reg = 0xFFFFFFFFu;
  for (uint8_t b : bytes) reg = table[(b ^ reg) & 0xFF] ^ (reg >> 8);
  return ~reg;
}
std::vector<uint8_t> GetCRCChecksumBytes(const std::vector<uint8_t>& bytes) {
  uint32_t crc = GetCRCChecksum(bytes);
  // For 0xCBF43926 the bytes are 26 39 F4 CB.
  return {static_cast<uint8_t>(crc), static_cast<uint8_t>(crc >> 8), static_cast<uint8_t>(crc >> 16),
          static_cast<uint8_t>(crc >> 24)};
}

namespace detail {
// The name comes from typeid, whose text depends on the compiler, so a record written by one build
// may be refused by another.
std::string Tag(const char* typeName) { return typeName; }

std::vector<uint8_t> Wrap(const JsonFields::json& object, const char* typeName) {
  JsonFields::json j = JsonFields::json::object();
  j["$format"] = kFormat;
  j["$type"] = Tag(typeName);
  j["object"] = object;
  std::string text = j.dump();
  return std::vector<uint8_t>(text.begin(), text.end());
}

JsonFields::json Unwrap(const std::vector<uint8_t>& data, const char* typeName) {
  // Tested before the bytes are copied and parsed.
  if (data.size() > JsonFields::kMaxFileBytes)
    Refuse(std::to_string(data.size()) + " bytes, more than " + std::to_string(JsonFields::kMaxFileBytes));
  std::string text(data.begin(), data.end());
  JsonFields::json j;
  if (Status parsed = JsonFields::Parse(text, "object data", j); !parsed) Refuse(parsed.message);
  // Gives empty text for a missing or non-string key, so both fail the comparisons below.
  auto text_of = [&](const char* key) -> std::string {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  if (!j.is_object() || text_of("$format") != kFormat) Refuse("not a stored record");
  if (text_of("$type") != Tag(typeName)) Refuse("it holds a " + text_of("$type") + ", not a " + Tag(typeName));
  auto object = j.find("object");
  if (object == j.end() || !object->is_object()) Refuse("no record inside");
  return *object;
}
}  // namespace detail
}  // namespace IOUtils
