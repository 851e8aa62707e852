#pragma once
#include <string>

// The packaged mediation configuration ("vantor_mediation_config").
struct VMediation_Config {
  struct maxConfig {
    std::string MaxSdkKey;
    std::string RewardedInterstitialAdUnitId;
    std::string MRecAdUnitId;
  };
  struct config {
    bool enableLogData4Game = false;
    maxConfig max;
  };
  // Reads the text; on an error `out` is unchanged and `error` says why.
  static bool Parse(const std::string& text, config& out, std::string& error);
};
