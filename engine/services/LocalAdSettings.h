#pragma once
#include <string>

#include "engine/services/AdTypes.h"

// How one format of the local advert provider answers loads.
struct AdFormatSetting {
  AdAvailability availability = AdAvailability::Ready;
  // With Failing: loads that fail before they succeed again; -1 for every load.
  int failures = -1;
};

// Settings of the local advert provider. They come from the "local" object of the packaged
// mediation config and from the command line (--ads).
struct LocalAdSettings {
  AdFormatSetting interstitial;
  AdFormatSetting rewarded;
  AdFormatSetting banner;
  AdFormatSetting appOpen;
  // Real seconds from a load to its answer.
  double loadDelay = 0.5;
  // Real seconds between the steps of a scripted outcome.
  double outcomeDelay = 1.0;
  // Real seconds a rewarded advert must stay open before it grants the reward (placeholder shown
  // in a window and closed by the player).
  double rewardAfter = 5.0;
  double interstitialRevenue = 0.012;
  double rewardedRevenue = 0.025;
  double bannerRevenue = 0.0006;
  double appOpenRevenue = 0.008;
  std::string networkName = "LocalNetwork";

  // Reads the "local" object of the config text; missing members keep their values. On an error
  // nothing changes and the message, starting with `source` (the file), says why.
  bool ApplyConfigText(const std::string& text, std::string& error, const std::string& source = "mediation config");
  // Sets every format from a command-line mode: "ready", "none" or "fail".
  bool ApplyMode(const std::string& mode, std::string& error);
  // "ready", "none", "fail" or "fail:K" (K loads fail, then loads succeed).
  static bool ParseAvailability(const std::string& text, AdFormatSetting& out);
};
