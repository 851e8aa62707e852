/*
 * Defines the four ways to choose a next clip and pairs each enumerator with a text name through
 * CO_ENUM_NAMES.
 */
#pragma once
#include "engine/base/FieldVisitor.h"

// How a single-clip bank picks its next clip.
enum class ClipSelectionMode { Random = 0, Shuffle = 1, ClampedSequence = 2, LoopingSequence = 3 };

CO_ENUM_NAMES(ClipSelectionMode, {ClipSelectionMode::Random, "Random"}, {ClipSelectionMode::Shuffle, "Shuffle"},
              {ClipSelectionMode::ClampedSequence, "ClampedSequence"},
              {ClipSelectionMode::LoopingSequence, "LoopingSequence"});
