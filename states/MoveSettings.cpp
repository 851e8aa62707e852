/*
 * Keeps one on/off choice in step with the saved preferences and the button: it is read at start,
 * flipped and saved on a click, and the icon is redrawn after both.
 */
#include "states/MoveSettings.h"

#include "engine/base/FieldVisitor.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"

CO_REGISTER(MoveSettings, Behaviour) {}
CO_RESET_STATICS(MoveSettings) { _canPlaceMoves = false; }

void MoveSettings::Fields(FieldVisitor& v) {
  v.Field("_checkedIcon", _checkedIcon);
  v.Field("_uncheckedIcon", _uncheckedIcon);
  v.Field("_buttonImage", _buttonImage);
}

void MoveSettings::Start() {
  // A missing key reads as 0, so the toggle starts off.
  _canPlaceMoves = PlayerPrefs::GetInt(kPreferenceKey, 0) == 1;
  SetMoveSettings();
}

void MoveSettings::CanPlaceMoves() {
  _canPlaceMoves = !_canPlaceMoves;
  PlayerPrefs::SetInt(kPreferenceKey, _canPlaceMoves ? 1 : 0);
  PlayerPrefs::Save();
  SetMoveSettings();
}

void MoveSettings::SetMoveSettings() {
  if (_buttonImage) _buttonImage->SetSprite(_canPlaceMoves ? _checkedIcon : _uncheckedIcon);
}
