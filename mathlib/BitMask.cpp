/*
 * Stores flags packed in bytes, with the flag count held apart from the byte count. Resize sets
 * both, and the constructors call it before they write a flag. Checked accessors pass through
 * CheckIndex before touching a byte, because the last byte may hold spare bits past the count.
 */
#include "mathlib/BitMask.h"

#include <string>

#include "engine/base/LibraryError.h"
#include "mathlib/CollectionErrors.h"

namespace {
// Rounds up to whole bytes: 8 flags need 1 byte, 9 need 2. Widening before the + 7 keeps a count
// near the int limit from overflowing.
size_t BytesFor(int numFlags) { return (static_cast<size_t>(numFlags) + 7) / 8; }
uint8_t Bit(int index) { return static_cast<uint8_t>(1u << (index % 8)); }
}  // namespace

BitMask::BitMask(int numFlags, bool defaultValue) {
  Resize(numFlags);
  if (defaultValue) SetAllFlags(true);
}
BitMask::BitMask(const std::vector<bool>& flagValues) {
  Resize(static_cast<int>(flagValues.size()));
  for (size_t i = 0; i < flagValues.size(); ++i) SetFlag(static_cast<int>(i), flagValues[i]);
}

void BitMask::CheckIndex(int index) const {
  if (HasFlag(index)) return;
  std::string message = "Invalid index (";
  message.append(std::to_string(index)).append(") for BitMask of length: ").append(std::to_string(_numFlags));
  throw LibraryError(message, LibraryError::Kind::IndexOutOfRange);
}

void BitMask::SetFlag(int index, bool value, bool expandIfNecessary) {
  // Growth must precede the check: index 9 on an empty mask gives 10 flags in 2 bytes. A negative
  // index does not grow the mask and throws below.
  if (index >= _numFlags && expandIfNecessary) Resize(index + 1);
  CheckIndex(index);
  uint8_t& byte = _bytes[static_cast<size_t>(index / 8)];
  byte = value ? static_cast<uint8_t>(byte | Bit(index)) : static_cast<uint8_t>(byte & ~Bit(index));
}
void BitMask::InvertFlag(int index) {
  CheckIndex(index);
  _bytes[static_cast<size_t>(index / 8)] ^= Bit(index);
}
bool BitMask::GetFlag(int index) const {
  CheckIndex(index);
  return (_bytes[static_cast<size_t>(index / 8)] & Bit(index)) != 0;
}
bool BitMask::GetFlagIfItExists(int index) const {
  if (!HasFlag(index) || static_cast<size_t>(index / 8) >= _bytes.size()) return false;
  return (_bytes[static_cast<size_t>(index / 8)] & Bit(index)) != 0;
}

void BitMask::SetAllFlags(bool value) {
  for (uint8_t& b : _bytes) b = value ? 0xFF : 0x00;
  // Clears the spare bits of the last byte: with 10 flags it becomes (1 << 2) - 1 = 3. Otherwise a
  // later Resize to a larger count would expose them as true flags.
  if (value && _numFlags % 8 != 0 && !_bytes.empty()) _bytes.back() = static_cast<uint8_t>((1u << (_numFlags % 8)) - 1);
}

void BitMask::Resize(int numFlags) {
  if (numFlags < 0) CollectionErrors::ArgumentOutOfRange("numFlags");
  _bytes.resize(BytesFor(numFlags), 0);
  _numFlags = numFlags;
}

std::vector<bool> BitMask::ToArray() const {
  std::vector<bool> flags(static_cast<size_t>(_numFlags));
  for (int i = 0; i < _numFlags; ++i) flags[static_cast<size_t>(i)] = GetFlag(i);
  return flags;
}
int BitMask::CountTrueFlags() const {
  int count = 0;
  for (int i = 0; i < _numFlags; ++i) count += GetFlag(i) ? 1 : 0;
  return count;
}
