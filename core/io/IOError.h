#pragma once
#include <string>

#include "engine/base/LibraryError.h"

// A file or folder that is missing, unreadable or cannot be written.
class IOError : public LibraryError {
 public:
  explicit IOError(const std::string& message) : LibraryError(message, Kind::InvalidOperation) {}
};
