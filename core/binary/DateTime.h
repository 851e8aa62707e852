#pragma once
#include <cstdint>

// A point in time as 100-nanosecond ticks since midnight of 1 January of year 1, with its kind.
struct DateTime {
  enum class Kind { Unspecified = 0, Utc = 1, Local = 2 };
  static constexpr int64_t MaxTicks = 3155378975999999999;

  int64_t ticks = 0;
  Kind kind = Kind::Unspecified;

  // The 64-bit binary form: the low 62 bits the ticks, the top two the kind. A local time is stored
  // as its UTC ticks.
  int64_t ToBinary() const;
  // The reverse; a local time comes back in the local zone. Ticks outside the calendar's range are
  // refused with an argument error.
  static DateTime FromBinary(int64_t binary);
  // The local zone's offset from UTC at a UTC instant, in ticks.
  static int64_t LocalOffsetTicks(int64_t utcTicks);

  friend bool operator==(const DateTime&, const DateTime&) = default;
};
