/*
 * Carries an exception's message together with a kind and an optional parameter name, so a catcher
 * can tell failures apart without parsing text.
 */
#pragma once
#include <stdexcept>
#include <string>

// The library's exceptions carry fixed messages word for word.
class LibraryError : public std::runtime_error {
 public:
  enum class Kind {
    InvalidOperation,
    Argument,
    ArgumentNull,
    ArgumentOutOfRange,
    IndexOutOfRange,
    KeyNotFound,
    NotSupported,
    Format
  };

  // A throw with a message alone counts as InvalidOperation and has an empty parameter name.
  explicit LibraryError(const std::string& message, Kind kind = Kind::InvalidOperation, std::string paramName = {})
      : std::runtime_error(message), _kind(kind), _paramName(std::move(paramName)) {}

  Kind kind() const { return _kind; }
  const std::string& paramName() const { return _paramName; }
  std::string Message() const { return what(); }

 private:
  Kind _kind;
  std::string _paramName;
};
