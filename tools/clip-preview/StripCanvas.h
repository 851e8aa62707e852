#pragma once
#include <cstdint>
#include <string>
#include <vector>

// An RGB picture with thick lines and dots; written as PNG.
class StripCanvas {
 public:
  struct Rgb {
    uint8_t r, g, b;
  };

  StripCanvas(int width, int height, Rgb background);

  int width() const { return _width; }
  int height() const { return _height; }
  void Line(float x0, float y0, float x1, float y1, float thickness, Rgb colour);
  void Dot(float x, float y, float radius, Rgb colour);
  void FillRect(int x, int y, int w, int h, Rgb colour);
  // False when the file cannot be written.
  bool WritePng(const std::string& path) const;

 private:
  void Plot(int x, int y, Rgb colour);
  int _width, _height;
  std::vector<uint8_t> _pixels;
};
