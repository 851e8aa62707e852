#pragma once
#include <string>
#include <vector>

#include "engine/math/Vector2Int.h"
#include "engine/platform/Screen.h"

// A screen mode as a settings screen offers it, ordered by pixel count, then width, then rate.
class ResolutionOption {
 public:
  ResolutionOption() = default;
  explicit ResolutionOption(const Resolution& r) : _width(r.width), _height(r.height), _refreshRate(r.refreshRate) {}
  ResolutionOption(int width, int height, int refreshRate)
      : _width(width), _height(height), _refreshRate(refreshRate) {}

  int Width() const { return _width; }
  int Height() const { return _height; }
  int RefreshRate() const { return _refreshRate; }
  Vector2Int Dimensions() const { return Vector2Int(_width, _height); }

  // False for a zero or negative field; else whether the display lists this exact mode.
  bool IsSupported() const;
  // Switches the screen to this mode and lays the interface out again at once.
  void Apply(bool fullScreen) const;

  static ResolutionOption GetCurrentResolution();
  // The display's modes in ascending order.
  static std::vector<ResolutionOption> GetSupportedResolutions();
  // The greatest listed mode (the first of equals); the current one when nothing is listed.
  static ResolutionOption GetLargestSupportedResolution();
  // Tests: the display's list as the platform would give it (read once per run otherwise).
  static void SetSupportedListForTests(std::vector<Resolution> list);

  int CompareTo(const ResolutionOption& other) const;
  bool Equals(const ResolutionOption& o) const { return *this == o; }
  bool Equals(const Resolution& r) const {
    return _width == r.width && _height == r.height && _refreshRate == r.refreshRate;
  }
  int GetHashCode() const;
  // "1280 x 720 (60Hz)".
  std::string ToString() const;

  friend bool operator==(const ResolutionOption& a, const ResolutionOption& b) {
    return a._width == b._width && a._height == b._height && a._refreshRate == b._refreshRate;
  }
  friend bool operator<(const ResolutionOption& a, const ResolutionOption& b) { return a.CompareTo(b) < 0; }
  friend bool operator>(const ResolutionOption& a, const ResolutionOption& b) { return a.CompareTo(b) > 0; }
  friend bool operator<=(const ResolutionOption& a, const ResolutionOption& b) { return a.CompareTo(b) <= 0; }
  friend bool operator>=(const ResolutionOption& a, const ResolutionOption& b) { return a.CompareTo(b) >= 0; }

 private:
  int _width = 0;
  int _height = 0;
  int _refreshRate = 0;
};
