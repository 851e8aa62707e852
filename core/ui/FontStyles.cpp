/*
 * Builds four shared label styles together on the first call of an accessor and hands out
 * references to them.
 */
#include "core/ui/FontStyles.h"

GUIStyle FontStyles::_boldCentered, FontStyles::_centered, FontStyles::_bold, FontStyles::_leftAligned;
bool FontStyles::_initialized = false;

void FontStyles::Build() {
  if (_initialized) return;
  _initialized = true;
  // No alignment is set here, so this style keeps whatever the skin's label has.
  _leftAligned = GUISkin::Label();
  _boldCentered = GUISkin::Label();
  _boldCentered.alignment = TextAnchor::MiddleCenter;
  _boldCentered.fontStyle = FontStyle::Bold;
  _centered = GUISkin::Label();
  _centered.alignment = TextAnchor::MiddleCenter;
  _bold = GUISkin::Label();
  _bold.fontStyle = FontStyle::Bold;
}

// The comma operator runs Build first, then yields the static itself, so the reference outlives
// the call.
const GUIStyle& FontStyles::BoldCentered() { return Build(), _boldCentered; }
const GUIStyle& FontStyles::Centered() { return Build(), _centered; }
const GUIStyle& FontStyles::Bold() { return Build(), _bold; }
const GUIStyle& FontStyles::LeftAligned() { return Build(), _leftAligned; }

GUIStyle FontStyles::WithFontSize(const GUIStyle& style, int fontSize) {
  GUIStyle copy = style;
  copy.fontSize = fontSize;
  return copy;
}
