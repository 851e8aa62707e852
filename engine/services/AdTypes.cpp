/*
 * Turns an advert format into its fixed label, or "UNKNOWN" for a value outside the enum.
 */
#include "engine/services/AdTypes.h"

const char* AdFormatLabel(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "BANNER";
    case AdFormat::MRec: return "MREC";
    case AdFormat::Interstitial: return "INTER";
    case AdFormat::Rewarded: return "REWARDED";
    case AdFormat::AppOpen: return "APPOPEN";
  }
  return "UNKNOWN";
}
