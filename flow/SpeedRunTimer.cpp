/*
 * Adds up game time in Update while the first player is away from work and the game is not yet
 * won, and writes it to the text each frame. The display choice is a separate matter: Start reads
 * it from PlayerPrefs, ToggleTimer flips and stores it, and ShowState applies it to the text and
 * the check box without touching the count.
 */
#include "flow/SpeedRunTimer.h"

#include <cmath>
#include <cstdio>

#include "character/CharacterMovement.h"
#include "character/Unit.h"
#include "engine/base/FieldVisitor.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/PlayerManager.h"
#include "flow/VictoryScreen.h"

CO_REGISTER(SpeedRunTimer, Behaviour) {}

void SpeedRunTimer::Fields(FieldVisitor& v) {
  Super::Fields(v);
  v.Field("_timerText", _timerText);
  v.Field("_buttonImg", _buttonImg);
  v.Field("_checkBoxSprites", _checkBoxSprites);
}

std::string SpeedRunTimer::FormatTime(float time) {
  // Negative, infinite and not-a-number times all read as zero, which also keeps the integer casts
  // below in range of sense.
  if (!std::isfinite(time) || time < 0.0f) time = 0.0f;
  long long minutes = static_cast<long long>(time / 60.0f);
  long long seconds = static_cast<long long>(std::floor(time - 60.0f * static_cast<float>(minutes)));
  // Worked out in double, as what is left after whole minutes and seconds: 75.25 gives 1 minute,
  // 15 seconds and 250, shown as "01:15:250".
  long long ms = std::llrint(static_cast<double>(time) * 1000.0 -
                             (60000.0 * static_cast<double>(minutes) + 1000.0 * static_cast<double>(seconds)));
  // A remainder that rounds up to a whole second is carried, so the clock never reads "00:00:1000".
  if (ms >= 1000) {
    ms -= 1000;
    ++seconds;
  }
  // The carry can run on into the minutes: 59.9996 rounds to 59 seconds and 1000, then 60 seconds
  // and 0, and reads "01:00:000".
  if (seconds >= 60) {
    seconds -= 60;
    ++minutes;
  }
  char text[48];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%03lld", minutes, seconds, ms);
  return text;
}

void SpeedRunTimer::Start() {
  _showTimer = PlayerPrefs::GetInt("ShowTimer", 0);
  _timer = 0.0f;
  ShowState();
}

void SpeedRunTimer::ShowState() {
  if (_timerText) _timerText->SetEnabled(_showTimer != 0);
  const size_t sprite = _showTimer != 0 ? 1 : 0;
  // With too few sprites the image keeps the one it has.
  if (_buttonImg && sprite < _checkBoxSprites.size()) _buttonImg->SetSprite(_checkBoxSprites[sprite]);
}

void SpeedRunTimer::ToggleTimer() {
  _showTimer = _showTimer == 0 ? 1 : 0;
  ShowState();
  PlayerPrefs::SetInt("ShowTimer", _showTimer);
  PlayerPrefs::Save();
}

void SpeedRunTimer::Update() {
  const PlayerManager* players = PlayerManager::Instance();
  // With no first player, both the count and the text stay as they are.
  if (!players || players->players.empty() || !players->players[0]) return;
  const CharacterMovement* hero = players->players[0]->Movement();
  _isWorking = hero && hero->IsBusyWorking();
  if (!_isWorking) {
    const VictoryScreen* victory = VictoryScreen::Instance();
    // Scaled time, so slow motion slows the clock too.
    if (!victory || !victory->IsGameWon()) _timer += Time::deltaTime();
  } else if (_timer < 0.5f) {
    // Drops the few frames that may be counted before the hero is first seen working: 0.3 goes
    // back to 0, while 0.6 is kept as a real run.
    _timer = 0.0f;
  }
  if (_timerText) _timerText->SetText(FormatTime(_timer));
}
