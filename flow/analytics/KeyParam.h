#pragma once

// Names of the level events' parameter.
struct KeyParam {
  static constexpr const char* level_pass_ingame = "level_pass_ingame";
  static constexpr const char* level_fail_ingame = "level_fail_ingame";
};
