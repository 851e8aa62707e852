#pragma once
#include <string>

// Plain records shared by the advert SDK interfaces.

enum class AdFormat { Banner, MRec, Interstitial, Rewarded, AppOpen };

// Text of a format as the SDKs report it ("INTER", "REWARDED", ...).
const char* AdFormatLabel(AdFormat format);

// What is known about one advert when it loads, shows or earns.
struct AdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;
  std::string networkName;
  std::string networkPlacement;
  // The placement passed to show; empty when none was.
  std::string placement;
  double revenue = 0.0;
};

struct AdError {
  int code = 0;
  // The code's name ("NoFill", "AdNotReady", ...).
  std::string codeName;
  std::string message;
  // The error's text form.
  std::string ToString() const { return codeName + ": " + message; }
};

struct AdReward {
  std::string label;
  int amount = 0;
};

// A paid event of the app-open SDK: the value is in micro-units of the currency.
struct AdValue {
  std::string currencyCode;
  long long valueMicros = 0;
};

enum class BannerPosition { TopCenter, BottomCenter };

enum class ScreenOrientation { Portrait, LandscapeLeft, LandscapeRight };

struct AdColor {
  float r = 0, g = 0, b = 0, a = 0;
};

// How the local provider answers loads of one format.
enum class AdAvailability {
  Ready,     // loads succeed
  NotReady,  // loads never answer: nothing is ever ready
  Failing,   // loads fail (a given number of times, then succeed)
};

// Scripted end of the next shown full-screen advert.
enum class AdOutcome {
  Complete,             // shown, reward (rewarded adverts), closed
  ClosedWithoutReward,  // shown, closed before any reward
  RewardThenClose,      // shown, reward, closed a while later
  DisplayFailure,       // fails to display
};
