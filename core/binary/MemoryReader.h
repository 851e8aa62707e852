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

// Reads values in order from the caller's bytes. Past the end nothing fails: ReadByte gives 255 and
// the other reads see zero bytes where data is missing.
class MemoryReader {
 public:
  // The reader uses the caller's array as it is; it must outlive the reader.
  explicit MemoryReader(const std::vector<uint8_t>& buffer) : _memoryStream(&buffer) {}
  // A temporary would be gone before the first read.
  explicit MemoryReader(std::vector<uint8_t>&&) = delete;

  // Always `length` bytes long; the tail stays 0 where fewer remain. A negative length is an error.
  std::vector<uint8_t> ReadBytes(int length);
  uint8_t ReadByte();
  bool ReadBool();
  char16_t ReadChar();
  double ReadDouble();
  int16_t ReadShort();
  int32_t ReadInt();
  int64_t ReadLong();
  float ReadFloat();
  uint16_t ReadUShort();
  uint32_t ReadUInt();
  uint64_t ReadULong();
  // `length` bytes (not characters) as UTF-16 little-endian.
  std::string ReadString(int length);
  std::string ReadString(int length, TextEncoding encoding);
  Vector3 ReadVector3();
  Vector2 ReadVector2();
  Vector3Int ReadVector3Int();
  Vector2Int ReadVector2Int();
  Quaternion ReadQuaternion();
  DateTime ReadDateTime();
  void Dispose();

 private:
  template <class T>
  T Get();
  void CheckOpen() const;

  const std::vector<uint8_t>* _memoryStream;
  size_t _position = 0;
  bool _disposed = false;
};
