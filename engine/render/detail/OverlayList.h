#pragma once
#include "engine/render/detail/DrawList.h"

// This frame's screen overlay (panels and texts, in pixels) as draws for the overlay pass.
DrawList BuildOverlayList();
