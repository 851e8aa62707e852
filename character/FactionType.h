/*
 * Lists the sides with fixed 32-bit numbers and a text name for each.
 */
#pragma once
#include <cstdint>

#include "engine/base/FieldVisitor.h"

enum class FactionType : int32_t { Neutral = 0, Enemy = 1, Hero = 2, None = 3 };
CO_ENUM_NAMES(FactionType, {FactionType::Neutral, "Neutral"}, {FactionType::Enemy, "Enemy"},
              {FactionType::Hero, "Hero"}, {FactionType::None, "None"});
