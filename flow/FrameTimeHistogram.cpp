#include "flow/FrameTimeHistogram.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kFineWidth = 0.01;
constexpr double kFineEnd = 100.0;
constexpr double kCoarseWidth = 1.0;
constexpr double kCoarseEnd = 10000.0;
constexpr int kFineBins = 10000;   // kFineEnd / kFineWidth
constexpr int kCoarseBins = 9900;  // (kCoarseEnd - kFineEnd) / kCoarseWidth
constexpr int kBins = kFineBins + kCoarseBins + 1;
}  // namespace

FrameTimeHistogram::FrameTimeHistogram() : _bins(kBins, 0) {}

int FrameTimeHistogram::BinOf(double ms) {
  if (!(ms > 0.0)) return 0;
  if (ms < kFineEnd) return std::min(static_cast<int>(ms / kFineWidth), kFineBins - 1);
  if (ms < kCoarseEnd) return kFineBins + std::min(static_cast<int>((ms - kFineEnd) / kCoarseWidth), kCoarseBins - 1);
  return kBins - 1;
}

// A bin's middle; the last bin has no upper edge, so its lower one.
double FrameTimeHistogram::ValueOf(int bin) {
  if (bin < kFineBins) return (bin + 0.5) * kFineWidth;
  if (bin < kFineBins + kCoarseBins) return kFineEnd + (bin - kFineBins + 0.5) * kCoarseWidth;
  return kCoarseEnd;
}

void FrameTimeHistogram::Add(double milliseconds) {
  _bins[static_cast<size_t>(BinOf(milliseconds))]++;
  _count++;
}

double FrameTimeHistogram::Percentile(double fraction) const {
  if (_count == 0) return 0.0;
  // The same rank a sorted list of the samples would be read at.
  const long rank = std::lround(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(_count - 1));
  long seen = 0;
  for (int b = 0; b < kBins; b++) {
    seen += _bins[static_cast<size_t>(b)];
    if (seen > rank) return ValueOf(b);
  }
  return ValueOf(kBins - 1);
}
