/*
 * Keeps one static tally for the whole run, fed by per-frame samples, fighter deaths and frame
 * times. `Summary` formats that tally at the end, and the static reset replaces it with an empty
 * one.
 */
#include "flow/AutoplayReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "character/Unit.h"
#include "character/UnitManager.h"
#include "engine/base/StaticReset.h"
#include "engine/base/TypeInfo.h"
#include "progression/DataManager.h"

AutoplayTally AutoplayReport::_s;

// A test or a new run starts with nothing counted.
CO_RESET_STATICS(AutoplayReport) { _s = AutoplayTally{}; }

void AutoplayReport::Sample() {
  const int level = DataManager::CurrentLevel();
  const int promotion = DataManager::PromotionLevel();
  // The first sample fixes the baseline that later promotions are measured from.
  if (!_s.started) {
    _s.started = true;
    _s.startLevel = level;
    _s.startPromotion = promotion;
    _s.highestLevel = level;
  }
  _s.highestLevel = std::max(_s.highestLevel, level);
  // Starting at promotion 2 and reaching 4 counts 2; a later drop leaves that maximum standing.
  _s.promotions = std::max(_s.promotions, promotion - _s.startPromotion);
  if (auto* units = UnitManager::Instance())
    for (const auto& hero : units->AllHeroes())
      if (hero && hero->IsAlive()) _s.highestFloor = std::max(_s.highestFloor, hero->Floor());
}

void AutoplayReport::CountDeath(bool hero) {
  if (hero) {
    _s.deaths++;
  } else {
    _s.kills++;
  }
}

void AutoplayReport::AddFrameTime(double milliseconds) { _s.frameTimes.Add(milliseconds); }

// Sorts its own copy, so the caller's order is kept. The rank is rounded to the nearest index:
// with 5 samples, 0.5 gives rank 2, the third smallest.
double AutoplayReport::Percentile(std::vector<double> samples, double fraction) {
  if (samples.empty()) return 0.0;
  std::sort(samples.begin(), samples.end());
  const double rank = std::clamp(fraction, 0.0, 1.0) * static_cast<double>(samples.size() - 1);
  return samples[static_cast<size_t>(std::lround(rank))];
}

std::string AutoplayReport::Summary(long frames) {
  char buf[512];
  std::snprintf(buf, sizeof buf,
                "autoplay: levels %d to %d, highest floor %d, kills %d, deaths %d, promotions %d\n"
                "autoplay: frames %ld, frame time median %.2f ms, 99th percentile %.2f ms\n",
                _s.startLevel, _s.highestLevel, _s.highestFloor, _s.kills, _s.deaths, _s.promotions, frames,
                _s.frameTimes.Percentile(0.5), _s.frameTimes.Percentile(0.99));
  return buf;
}
