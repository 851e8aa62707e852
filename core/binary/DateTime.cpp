/*
 * Converts date-times to and from a 64-bit number that packs ticks and kind. Local times are
 * shifted to UTC on the way out and by the reading machine's zone on the way in, so their ticks
 * can differ between machines.
 */
#include "core/binary/DateTime.h"

#include <ctime>

#include "engine/base/LibraryError.h"

namespace {
constexpr int64_t kTicksPerSecond = 10000000;
// Ticks from year 1 to the Unix epoch.
constexpr int64_t kUnixEpochTicks = 621355968000000000;
constexpr uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;

void CheckTicks(int64_t ticks) {
  if (ticks < 0 || ticks > DateTime::MaxTicks)
    throw LibraryError("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.",
                       LibraryError::Kind::ArgumentOutOfRange, "ticks");
}
}  // namespace

int64_t DateTime::LocalOffsetTicks(int64_t utcTicks) {
  int64_t seconds = (utcTicks - kUnixEpochTicks) / kTicksPerSecond;
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  if (!localtime_r(&t, &local)) return 0;
  return static_cast<int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

int64_t DateTime::ToBinary() const {
  int64_t stored = ticks;
  if (kind == Kind::Local) {
    stored = ticks - LocalOffsetTicks(ticks);
    // The offset can push a time near either end of the calendar out of range. It is clamped
    // because FromBinary refuses such ticks.
    if (stored < 0) stored = 0;
    if (stored > MaxTicks) stored = MaxTicks;
  }
  // Utc (1) sets bit 62 and Local (2) sets bit 63, so a stored local time is a negative number.
  uint64_t bits = (static_cast<uint64_t>(stored) & kTicksMask) | (static_cast<uint64_t>(kind) << 62);
  return static_cast<int64_t>(bits);
}

DateTime DateTime::FromBinary(int64_t binary) {
  auto bits = static_cast<uint64_t>(binary);
  auto ticks = static_cast<int64_t>(bits & kTicksMask);
  unsigned kindBits = static_cast<unsigned>(bits >> 62);
  CheckTicks(ticks);
  // Top bits of 2 and of 3 both read as local.
  if (kindBits >= 2) {
    int64_t local = ticks + LocalOffsetTicks(ticks);
    if (local < 0) local = 0;
    if (local > MaxTicks) local = MaxTicks;
    return {local, Kind::Local};
  }
  return {ticks, kindBits == 1 ? Kind::Utc : Kind::Unspecified};
}
