#pragma once
#include <optional>
#include <string_view>

#include "engine/input/KeyCode.h"

// Keys by the names they have in KeyCode ("D", "Space", "LeftArrow", "Return"); for scripted input.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
// The name of a key; empty for a number that names none.
std::string_view KeyCodeName(KeyCode key);
