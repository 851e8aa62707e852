/*
 * Reads typed values from a borrowed byte array by moving one position forward. Fixed-size numbers
 * go through Get, which fetches bytes with ReadBytes and decodes them as little-endian; strings,
 * vectors and dates are built on the same path. The bytes are not checked against the type asked
 * for, so reads must follow the order and widths of the writes.
 */
#include "core/binary/MemoryReader.h"

#include <algorithm>

#include "core/binary/LittleEndian.h"

void MemoryReader::CheckOpen() const {
  if (_disposed) LittleEndian::Disposed();
}

std::vector<uint8_t> MemoryReader::ReadBytes(int length) {
  CheckOpen();
  if (length < 0)
    throw LibraryError("Arithmetic operation resulted in an overflow.", LibraryError::Kind::ArgumentOutOfRange,
                       "length");
  std::vector<uint8_t> bytes(static_cast<size_t>(length), 0);
  // With two bytes 01 02 left, ReadInt copies both, keeps two zeros and returns 0x0201, which is
  // 513. The position then stops at the end, not beyond it.
  size_t available = std::min(bytes.size(), _memoryStream->size() - _position);
  std::copy_n(_memoryStream->begin() + static_cast<std::ptrdiff_t>(_position), available, bytes.begin());
  _position += available;
  return bytes;
}
template <class T>
T MemoryReader::Get() {
  std::vector<uint8_t> bytes = ReadBytes(sizeof(T));
  return LittleEndian::Decode<T>(bytes.data());
}

uint8_t MemoryReader::ReadByte() {
  CheckOpen();
  // A real byte can also be 255, so this result alone does not prove the end was reached.
  if (_position >= _memoryStream->size()) return 255;
  return (*_memoryStream)[_position++];
}
// Uses Get rather than ReadByte: past the end this gives false, where 255 would count as true.
bool MemoryReader::ReadBool() { return Get<uint8_t>() != 0; }
char16_t MemoryReader::ReadChar() { return static_cast<char16_t>(Get<uint16_t>()); }
double MemoryReader::ReadDouble() { return Get<double>(); }
int16_t MemoryReader::ReadShort() { return Get<int16_t>(); }
int32_t MemoryReader::ReadInt() { return Get<int32_t>(); }
int64_t MemoryReader::ReadLong() { return Get<int64_t>(); }
float MemoryReader::ReadFloat() { return Get<float>(); }
uint16_t MemoryReader::ReadUShort() { return Get<uint16_t>(); }
uint32_t MemoryReader::ReadUInt() { return Get<uint32_t>(); }
uint64_t MemoryReader::ReadULong() { return Get<uint64_t>(); }
std::string MemoryReader::ReadString(int length) { return ReadString(length, TextEncoding::Utf16LittleEndian); }
std::string MemoryReader::ReadString(int length, TextEncoding encoding) {
  std::vector<uint8_t> bytes = ReadBytes(length);
  return TextEncodings::Decode(bytes.data(), bytes.size(), encoding);
}
Vector3 MemoryReader::ReadVector3() {
  // Declarators are evaluated left to right, which fixes the order of the reads; arguments of a
  // function call would have no such guarantee.
  float x = ReadFloat(), y = ReadFloat(), z = ReadFloat();
  return {x, y, z};
}
Vector2 MemoryReader::ReadVector2() {
  float x = ReadFloat(), y = ReadFloat();
  return {x, y};
}
Vector3Int MemoryReader::ReadVector3Int() {
  int32_t x = ReadInt(), y = ReadInt(), z = ReadInt();
  return {x, y, z};
}
Vector2Int MemoryReader::ReadVector2Int() {
  int32_t x = ReadInt(), y = ReadInt();
  return {x, y};
}
Quaternion MemoryReader::ReadQuaternion() {
  float x = ReadFloat(), y = ReadFloat(), z = ReadFloat(), w = ReadFloat();
  return {x, y, z, w};
}
// Past the end the zero bytes give tick 0 of Unspecified kind, while ticks beyond the calendar
// throw.
DateTime MemoryReader::ReadDateTime() { return DateTime::FromBinary(ReadLong()); }
void MemoryReader::Dispose() { _disposed = true; }
