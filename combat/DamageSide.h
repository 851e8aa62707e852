#pragma once

// The side a knock points to along x: -1, 0 or 1. Area hits use 0 for a victim dead centre, where
// the fighters' own "facing" sign would pick a side.
constexpr int DamageSide(float dx) { return dx > 0.0f ? 1 : (dx < 0.0f ? -1 : 0); }
