/*
 * Blends by converting both ends to HSV or HCL on every call, interpolating there and converting
 * the result back to RGB.
 */
#include "mathlib/ColourPair.h"

#include "mathlib/HCLColour.h"
#include "mathlib/HSVColour.h"

Color ColourPair::LerpHSV(float t) const { return HSVColour::Lerp(HSVColour(_first), HSVColour(_second), t).ToRGB(); }
Color ColourPair::LerpHCL(float t) const { return HCLColour::Lerp(HCLColour(_first), HCLColour(_second), t).ToRGB(); }
