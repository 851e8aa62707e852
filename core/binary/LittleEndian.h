#pragma once
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/base/LibraryError.h"

// Integer and float values to and from little-endian bytes, whatever the host's byte order.
namespace LittleEndian {
template <class T>
using Bits = std::conditional_t<
    sizeof(T) == 1, uint8_t,
    std::conditional_t<sizeof(T) == 2, uint16_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;

template <class T>
void Encode(T value, uint8_t* out) {
  auto bits = std::bit_cast<Bits<T>>(value);
  for (size_t i = 0; i < sizeof(T); ++i) out[i] = static_cast<uint8_t>(bits >> (8 * i));
}
template <class T>
T Decode(const uint8_t* in) {
  Bits<T> bits = 0;
  for (size_t i = 0; i < sizeof(T); ++i) bits = static_cast<Bits<T>>(bits | (static_cast<Bits<T>>(in[i]) << (8 * i)));
  return std::bit_cast<T>(bits);
}

// A stream used after Dispose.
[[noreturn]] inline void Disposed() {
  throw LibraryError("Cannot access a closed Stream.", LibraryError::Kind::InvalidOperation);
}
}  // namespace LittleEndian
