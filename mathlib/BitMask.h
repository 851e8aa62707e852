#pragma once
#include <cstdint>
#include <vector>

// A growable array of flags packed eight to a byte: flag i is bit (i mod 8) of byte i / 8.
class BitMask {
 public:
  BitMask() = default;
  explicit BitMask(int numFlags, bool defaultValue = false);
  explicit BitMask(const std::vector<bool>& flagValues);
  BitMask(const BitMask& mask) = default;
  BitMask& operator=(const BitMask& mask) = default;

  int NumFlags() const { return _numFlags; }
  void SetFlag(int index, bool value, bool expandIfNecessary = false);
  void InvertFlag(int index);
  bool GetFlag(int index) const;
  // False for an index that has no flag; never fails.
  bool GetFlagIfItExists(int index) const;
  // Whether such a flag exists, not its value.
  bool HasFlag(int index) const { return index >= 0 && index < _numFlags; }
  void SetAllFlags(bool value);
  // Keeps the bytes that fit; bits above the new count in the last kept byte are not cleared.
  void Resize(int numFlags);
  std::vector<bool> ToArray() const;
  int CountTrueFlags() const;

 private:
  void CheckIndex(int index) const;

  int _numFlags = 0;
  std::vector<uint8_t> _bytes;
};
