/*
 * Overwrites part of a byte array in place, checking each target, so bytes before a failing one
 * stay written.
 */
#include "mathlib/CollectionExtensions.h"

namespace CollectionExtensions {
void SetBytes(std::vector<uint8_t>& byteArray, int startIndex, const std::vector<uint8_t>& bytes) {
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Widened so that adding to startIndex cannot overflow int.
    long long target = static_cast<long long>(startIndex) + static_cast<long long>(i);
    if (target < 0 || static_cast<size_t>(target) >= byteArray.size()) CollectionErrors::ArrayIndex();
    byteArray[static_cast<size_t>(target)] = bytes[i];
  }
}
}  // namespace CollectionExtensions
