#pragma once
#include "engine/base/FieldVisitor.h"

// What the upgrade screen waits for: nothing, a move to remove, or two moves to swap.
enum class UpgradeScreenStates { Normal = 0, Purge = 1, Swap = 2 };
CO_ENUM_NAMES(UpgradeScreenStates, {UpgradeScreenStates::Normal, "Normal"}, {UpgradeScreenStates::Purge, "Purge"},
              {UpgradeScreenStates::Swap, "Swap"});
