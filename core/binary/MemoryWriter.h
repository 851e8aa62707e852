#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/binary/DateTime.h"
#include "core/binary/TextEncoding.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"

// Packs values little-endian into a growing byte stream: no header, no type tags, no lengths.
class MemoryWriter {
 public:
  void Write(const std::vector<uint8_t>& bytes);
  void Write(uint8_t value);
  void Write(bool value);
  void Write(char16_t value);
  void Write(double value);
  void Write(int16_t value);
  void Write(int32_t value);
  void Write(int64_t value);
  void Write(float value);
  void Write(uint16_t value);
  void Write(uint32_t value);
  void Write(uint64_t value);
  // UTF-16 little-endian, no byte-order mark and no terminator.
  void Write(const std::string& value);
  void Write(const char* value) { Write(std::string(value)); }
  void Write(const std::string& value, TextEncoding encoding);
  void Write(Vector3 value);
  void Write(Vector2 value);
  void Write(Vector3Int value);
  void Write(Vector2Int value);
  void Write(Quaternion value);
  void Write(const DateTime& value);

  // A copy of `length` bytes from `offset`; a range outside what was written is an argument error.
  std::vector<uint8_t> GetBytes(int offset, int length) const;
  std::vector<uint8_t> GetAllBytes() const;
  // The writer cannot be used afterwards.
  void Dispose();

 private:
  template <class T>
  void Put(T value);
  void CheckOpen() const;

  std::vector<uint8_t> _memoryStream;
  bool _disposed = false;
};
