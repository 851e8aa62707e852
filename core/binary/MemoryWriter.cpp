/*
 * Appends values to a byte vector the writer owns. Put turns numbers into little-endian bytes, and
 * composite values are split into numbers in a fixed component order that MemoryReader repeats. As
 * no length or type is stored, the reading side has to know both. Once disposed, the writer throws
 * on further writes and copies.
 */
#include "core/binary/MemoryWriter.h"

#include "core/binary/LittleEndian.h"
#include "mathlib/CollectionErrors.h"

template <class T>
void MemoryWriter::Put(T value) {
  uint8_t bytes[sizeof(T)];
  LittleEndian::Encode(value, bytes);
  // Goes through the byte overload, which makes the check for a closed writer.
  Write(std::vector<uint8_t>(bytes, bytes + sizeof(T)));
}

void MemoryWriter::CheckOpen() const {
  if (_disposed) LittleEndian::Disposed();
}

void MemoryWriter::Write(const std::vector<uint8_t>& bytes) {
  CheckOpen();
  _memoryStream.insert(_memoryStream.end(), bytes.begin(), bytes.end());
}
void MemoryWriter::Write(uint8_t value) {
  CheckOpen();
  _memoryStream.push_back(value);
}
// The cast selects the one-byte overload; a plain 1 or 0 is an int and would write four bytes.
void MemoryWriter::Write(bool value) { Write(static_cast<uint8_t>(value ? 1 : 0)); }
void MemoryWriter::Write(char16_t value) { Put(static_cast<uint16_t>(value)); }
void MemoryWriter::Write(double value) { Put(value); }
void MemoryWriter::Write(int16_t value) { Put(value); }
void MemoryWriter::Write(int32_t value) { Put(value); }
void MemoryWriter::Write(int64_t value) { Put(value); }
void MemoryWriter::Write(float value) { Put(value); }
void MemoryWriter::Write(uint16_t value) { Put(value); }
void MemoryWriter::Write(uint32_t value) { Put(value); }
void MemoryWriter::Write(uint64_t value) { Put(value); }
// "Hi" becomes the four bytes 48 00 69 00, so MemoryReader::ReadString needs a length of 4, not 2.
void MemoryWriter::Write(const std::string& value) { Write(value, TextEncoding::Utf16LittleEndian); }
void MemoryWriter::Write(const std::string& value, TextEncoding encoding) {
  Write(TextEncodings::Encode(value, encoding));
}
void MemoryWriter::Write(Vector3 value) {
  Put(value.x);
  Put(value.y);
  Put(value.z);
}
void MemoryWriter::Write(Vector2 value) {
  Put(value.x);
  Put(value.y);
}
void MemoryWriter::Write(Vector3Int value) {
  // The cast pins each component to the four bytes that ReadInt expects.
  Put(static_cast<int32_t>(value.x));
  Put(static_cast<int32_t>(value.y));
  Put(static_cast<int32_t>(value.z));
}
void MemoryWriter::Write(Vector2Int value) {
  Put(static_cast<int32_t>(value.x));
  Put(static_cast<int32_t>(value.y));
}
void MemoryWriter::Write(Quaternion value) {
  Put(value.x);
  Put(value.y);
  Put(value.z);
  Put(value.w);
}
void MemoryWriter::Write(const DateTime& value) { Put(value.ToBinary()); }

std::vector<uint8_t> MemoryWriter::GetBytes(int offset, int length) const {
  CheckOpen();
  if (offset < 0) CollectionErrors::ArgumentOutOfRange("offset");
  // Both numbers are non-negative here, so the unsigned sum cannot wrap. With 10 bytes written,
  // offset 8 allows length 2 but not 3, and offset 10 with length 0 gives an empty copy.
  if (length < 0 || static_cast<size_t>(offset) + static_cast<size_t>(length) > _memoryStream.size())
    CollectionErrors::ArgumentOutOfRange("length");
  return std::vector<uint8_t>(_memoryStream.begin() + offset, _memoryStream.begin() + offset + length);
}
std::vector<uint8_t> MemoryWriter::GetAllBytes() const {
  CheckOpen();
  return _memoryStream;
}
void MemoryWriter::Dispose() {
  _memoryStream.clear();
  // Clearing alone keeps the capacity; this asks for the memory to be released too.
  _memoryStream.shrink_to_fit();
  _disposed = true;
}
