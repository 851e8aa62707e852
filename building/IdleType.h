#pragma once
#include "engine/base/FieldVisitor.h"

// What a placed office worker does until the hero arrives.
enum class IdleType { None = 0, Sit = 1, Random = 2, Sleep = 3, Stand = 4, Dance = 5 };
CO_ENUM_NAMES(IdleType, {IdleType::None, "None"}, {IdleType::Sit, "Sit"}, {IdleType::Random, "Random"},
              {IdleType::Sleep, "Sleep"}, {IdleType::Stand, "Stand"}, {IdleType::Dance, "Dance"});
