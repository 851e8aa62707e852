#pragma once
#include <string>
#include <vector>

#include "flow/FrameTimeHistogram.h"

// What one self-playing run has counted so far.
struct AutoplayTally {
  bool started = false;
  int startLevel = 0;
  int startPromotion = 0;
  int highestLevel = 0;
  int highestFloor = 0;
  int kills = 0;
  int deaths = 0;
  int promotions = 0;
  FrameTimeHistogram frameTimes;
};

// What a self-playing run did, printed when it ends: how far it climbed, what it fought, and how
// long its frames took.
class AutoplayReport {
 public:
  static void ResetStatics();
  // Once per frame: the level of the saved run and the highest floor a hero stands on.
  static void Sample();
  // A fighter went down: a hero's death, else a kill.
  static void CountDeath(bool hero);
  static void AddFrameTime(double milliseconds);

  static int HighestLevel() { return _s.highestLevel; }
  static int HighestFloor() { return _s.highestFloor; }
  static int Kills() { return _s.kills; }
  static int Deaths() { return _s.deaths; }
  static int Promotions() { return _s.promotions; }
  // The lines printed at the end of the run.
  static std::string Summary(long frames);

  // The value below which the given fraction (0..1) of the samples lies; 0 without samples.
  static double Percentile(std::vector<double> samples, double fraction);

 private:
  static AutoplayTally _s;
};
