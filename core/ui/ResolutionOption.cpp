/*
 * Compares, lists and applies screen modes. Every query about supported modes reads one cached
 * list, fetched from Screen on first need, and CompareTo supplies the order for both sorting and
 * picking the largest.
 */
#include "core/ui/ResolutionOption.h"

#include <cstdint>
#include <optional>

#include "engine/ui/Canvas.h"
#include "mathlib/SortedList.h"

namespace {
// The display's list, fetched on first need and kept for the run.
std::optional<std::vector<Resolution>>& Cached() {
  // The optional tells "not fetched yet" from "fetched but empty", so an empty list is not asked
  // for again.
  static std::optional<std::vector<Resolution>> list;
  return list;
}
const std::vector<Resolution>& Resolutions() {
  if (!Cached()) Cached() = Screen::resolutions();
  return *Cached();
}
}  // namespace

void ResolutionOption::SetSupportedListForTests(std::vector<Resolution> list) { Cached() = std::move(list); }

bool ResolutionOption::IsSupported() const {
  if (_width <= 0 || _height <= 0 || _refreshRate <= 0) return false;
  for (const Resolution& r : Resolutions())
    if (Equals(r)) return true;
  return false;
}

void ResolutionOption::Apply(bool fullScreen) const {
  Screen::SetResolution(_width, _height, fullScreen, _refreshRate);
  // Runs after the mode change so that the layout pass follows the request.
  Canvas::ForceUpdateCanvases();
}

ResolutionOption ResolutionOption::GetCurrentResolution() { return ResolutionOption(Screen::currentResolution()); }

std::vector<ResolutionOption> ResolutionOption::GetSupportedResolutions() {
  SortedList<ResolutionOption> sorted(
      [](const ResolutionOption& a, const ResolutionOption& b) { return a.CompareTo(b); });
  for (const Resolution& r : Resolutions()) sorted.Add(ResolutionOption(r));
  return sorted.ToArray();
}

ResolutionOption ResolutionOption::GetLargestSupportedResolution() {
  // Starts as 0 x 0 at 0 Hz, which any mode with positive fields beats.
  ResolutionOption best;
  for (const Resolution& r : Resolutions()) {
    ResolutionOption candidate(r);
    // Strictly greater, so the first of equal modes stays.
    if (candidate.CompareTo(best) > 0) best = candidate;
  }
  // With an empty list best is still all zero, IsSupported rejects it, and the current mode is
  // returned.
  return best.IsSupported() ? best : GetCurrentResolution();
}

int ResolutionOption::CompareTo(const ResolutionOption& o) const {
  // Widened before multiplying, since a product of two ints can overflow. On equal counts the
  // wider mode is greater: 1600 x 900 and 1440 x 1000 both have 1440000 pixels, and the first
  // wins.
  int64_t a = static_cast<int64_t>(_width) * _height, b = static_cast<int64_t>(o._width) * o._height;
  if (a != b) return a > b ? 1 : -1;
  if (_width != o._width) return _width > o._width ? 1 : -1;
  if (_refreshRate != o._refreshRate) return _refreshRate > o._refreshRate ? 1 : -1;
  return 0;
}

int ResolutionOption::GetHashCode() const {
  // Unsigned arithmetic wraps on overflow, where signed would be undefined. Equal modes hash alike
  // because the same three fields decide equality.
  uint32_t h = static_cast<uint32_t>(_width) * 397u;
  h = (h ^ static_cast<uint32_t>(_height)) * 397u;
  return static_cast<int>(h ^ static_cast<uint32_t>(_refreshRate));
}

std::string ResolutionOption::ToString() const {
  return std::to_string(_width) + " x " + std::to_string(_height) + " (" + std::to_string(_refreshRate) + "Hz)";
}
