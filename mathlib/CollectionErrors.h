#pragma once
#include <string>

#include "engine/base/LibraryError.h"

// The base library's fixed messages for misuse of containers, raised by the collection helpers.
namespace CollectionErrors {
[[noreturn]] inline void ListIndex() {
  throw LibraryError("Index was out of range. Must be non-negative and less than the size of the collection.",
                     LibraryError::Kind::ArgumentOutOfRange, "index");
}
[[noreturn]] inline void ArrayIndex() {
  throw LibraryError("Index was outside the bounds of the array.", LibraryError::Kind::IndexOutOfRange);
}
[[noreturn]] inline void ArgumentOutOfRange(const std::string& paramName) {
  throw LibraryError("Specified argument was out of the range of valid values.", LibraryError::Kind::ArgumentOutOfRange,
                     paramName);
}
[[noreturn]] inline void NullReference() {
  throw LibraryError("Object reference not set to an instance of an object.", LibraryError::Kind::ArgumentNull);
}
[[noreturn]] inline void DuplicateKey() {
  throw LibraryError("An item with the same key has already been added.", LibraryError::Kind::Argument);
}
[[noreturn]] inline void CollectionModified() {
  throw LibraryError("Collection was modified; enumeration operation may not execute.",
                     LibraryError::Kind::InvalidOperation);
}
}  // namespace CollectionErrors
