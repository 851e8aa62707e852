#pragma once
#include <cstdint>
#include <vector>

// Frame times counted into fixed bins, so a run of any length holds the same memory: 0.01 ms bins
// up to 100 ms, 1 ms bins up to 10 s, and one bin for anything longer.
class FrameTimeHistogram {
 public:
  FrameTimeHistogram();
  void Add(double milliseconds);
  long Count() const { return _count; }
  // The value below which the given fraction (0..1) of the frames lies, to within its bin; 0 with
  // no frames, 10 s for frames in the last bin.
  double Percentile(double fraction) const;

 private:
  static int BinOf(double milliseconds);
  static double ValueOf(int bin);
  std::vector<uint32_t> _bins;
  long _count = 0;
};
