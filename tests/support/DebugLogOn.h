#pragma once
#include "engine/base/Debug.h"

// Turns debug-level logging on for a test's scope, so per-state and per-attack lines can be counted.
class DebugLogOn {
 public:
  DebugLogOn() : _was(Debug::DebugEnabled()) { Debug::SetDebugEnabled(true); }
  ~DebugLogOn() { Debug::SetDebugEnabled(_was); }
  DebugLogOn(const DebugLogOn&) = delete;
  DebugLogOn& operator=(const DebugLogOn&) = delete;

 private:
  bool _was;
};
