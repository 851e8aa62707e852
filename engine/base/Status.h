#pragma once
#include <string>
#include <utility>

// The outcome of an operation that can fail on outside input (files, settings, options): ok, or
// not with a message for the player or the log. Errors come back as a Status, never as exceptions.
struct Status {
  bool ok = true;
  std::string message;

  static Status Ok() { return {}; }
  static Status Fail(std::string message) { return {false, std::move(message)}; }
  explicit operator bool() const { return ok; }
};
