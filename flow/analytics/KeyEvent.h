#pragma once

// Names of the level events.
struct KeyEvent {
  static constexpr const char* level_pass = "level_pass";
  static constexpr const char* level_fail = "level_fail";
};
