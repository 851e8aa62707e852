/*
 * Throws the library's errors for container misuse, so that callers share the same text and kind.
 * The throwing functions are marked noreturn, which lets a caller use one as a guard and go on
 * without a return or an else branch. CheckedCopy builds on them to test a whole copy before it
 * starts.
 */
#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/LibraryError.h"

// The base library's fixed messages for misuse of containers, raised by the collection helpers.
namespace CollectionErrors {
[[noreturn]] inline void ListIndex() {
  throw LibraryError("Index was out of range. Must be non-negative and less than the size of the collection.",
                     LibraryError::Kind::ArgumentOutOfRange, "index");
}
// Differs from ListIndex in kind as well as text, so a handler that tests the kind tells the two
// apart.
[[noreturn]] inline void ArrayIndex() {
  throw LibraryError("Index was outside the bounds of the array.", LibraryError::Kind::IndexOutOfRange);
}
[[noreturn]] inline void ArgumentOutOfRange(const std::string& paramName) {
  throw LibraryError("Specified argument was out of the range of valid values.", LibraryError::Kind::ArgumentOutOfRange,
                     paramName);
}
// Shares its kind with ArgumentNull; the message and the absent parameter name set it apart.
[[noreturn]] inline void NullReference() {
  throw LibraryError("Object reference not set to an instance of an object.", LibraryError::Kind::ArgumentNull);
}
[[noreturn]] inline void ArgumentNull(const std::string& paramName) {
  throw LibraryError("Value cannot be null.", LibraryError::Kind::ArgumentNull, paramName);
}
[[noreturn]] inline void DuplicateKey() {
  throw LibraryError("An item with the same key has already been added.", LibraryError::Kind::Argument);
}
[[noreturn]] inline void CollectionModified() {
  throw LibraryError("Collection was modified; enumeration operation may not execute.",
                     LibraryError::Kind::InvalidOperation);
}
// A list's CopyTo: every element of `from` into `array` from arrayIndex on, checked first.
template <class T>
void CheckedCopy(const std::vector<T>& from, std::vector<T>& array, int arrayIndex) {
  // Must come first, since a negative index cast to size_t below would become a huge number.
  if (arrayIndex < 0) ArgumentOutOfRange("arrayIndex");
  // An exact fit passes. Three elements at index 3 of a five-element array need 6 places, so this
  // throws before anything is written.
  if (static_cast<size_t>(arrayIndex) + from.size() > array.size())
    throw LibraryError(
        "Destination array was not long enough. Check the destination index, length, and the array's lower bounds.",
        LibraryError::Kind::Argument, "destinationArray");
  std::copy(from.begin(), from.end(), array.begin() + arrayIndex);
}
}  // namespace CollectionErrors
