#pragma once
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/io/IOError.h"
#include "engine/assets/JsonFields.h"
#include "engine/base/LibraryError.h"
#include "engine/platform/Files.h"

// CRC-32 checksums and records to bytes and files and back.
//
// A record (anything with a Fields(visitor) list, with the records, lists and asset references it
// holds) is stored as tagged JSON text through the engine's field serialisation. Reading checks the
// size and the nesting (the engine's limits on outside JSON) and the tag before it builds anything,
// so a corrupt or hostile file is refused with an error; it can only fill the fields that the
// record's own type declares.
namespace IOUtils {
// The CRC-32 of IEEE 802.3 (as in zlib and PNG); 0 for no bytes.
uint32_t GetCRCChecksum(const std::vector<uint8_t>& bytes);
// The same, least significant byte first.
std::vector<uint8_t> GetCRCChecksumBytes(const std::vector<uint8_t>& bytes);

namespace detail {
std::string Tag(const char* typeName);
std::vector<uint8_t> Wrap(const JsonFields::json& object, const char* typeName);
// The record's JSON inside checked bytes; fails with an error naming what is wrong.
JsonFields::json Unwrap(const std::vector<uint8_t>& data, const char* typeName);
}  // namespace detail

template <JsonFields::PlainRecord T>
std::vector<uint8_t> ObjectToBytes(T& obj) {
  return detail::Wrap(JsonFields::ToJson(obj), typeid(T).name());
}
template <JsonFields::PlainRecord T>
T BytesToObject(const std::vector<uint8_t>& data) {
  JsonFields::json object = detail::Unwrap(data, typeid(T).name());
  T value{};
  if (!JsonFields::FromJson(object, value, "object data"))
    throw LibraryError("The object data does not describe a " + detail::Tag(typeid(T).name()) + ".",
                       LibraryError::Kind::Format);
  return value;
}
// Replaces the file whole (through a temporary file), so a failed write leaves the old file as it was.
template <JsonFields::PlainRecord T>
void ObjectToFile(T& obj, const std::string& filepath) {
  Status written = Files::WriteAllBytes(filepath, ObjectToBytes(obj));
  if (!written) throw IOError(written.message);
}
template <JsonFields::PlainRecord T>
T FileToObject(const std::string& filepath) {
  std::vector<uint8_t> bytes;
  Status read = Files::ReadAllBytes(filepath, bytes, JsonFields::kMaxFileBytes);
  if (!read) throw IOError(read.message);
  return BytesToObject<T>(bytes);
}
}  // namespace IOUtils
