/*
 * Draws shapes into a row-by-row RGB buffer, top row first, and saves it as PNG. Lines are built
 * from dots, and dots and rectangles both end in one bounds-checked pixel write, so shapes may run
 * over the edges. Nothing is blended: later drawing covers earlier.
 */
#include "tools/clip-preview/StripCanvas.h"

#include <stb_image_write.h>
#include <algorithm>
#include <cmath>

StripCanvas::StripCanvas(int width, int height, Rgb background)
    : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height * 3) {
  FillRect(0, 0, width, height, background);
}

void StripCanvas::Plot(int x, int y, Rgb c) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  uint8_t* p = &_pixels[(static_cast<size_t>(y) * _width + x) * 3];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
}

void StripCanvas::FillRect(int x, int y, int w, int h, Rgb c) {
  for (int j = std::max(0, y); j < std::min(_height, y + h); j++)
    for (int i = std::max(0, x); i < std::min(_width, x + w); i++) Plot(i, j, c);
}

void StripCanvas::Dot(float x, float y, float radius, Rgb c) {
  int x0 = static_cast<int>(std::floor(x - radius)), x1 = static_cast<int>(std::ceil(x + radius));
  int y0 = static_cast<int>(std::floor(y - radius)), y1 = static_cast<int>(std::ceil(y + radius));
  for (int j = y0; j <= y1; j++)
    for (int i = x0; i <= x1; i++) {
      // Distance is taken from the pixel's centre: with x = 10 and radius 1 on the dot's own row,
      // columns 9 and 10 are 0.5 away and filled, column 11 is 1.5 away and not.
      float dx = i + 0.5f - x, dy = j + 0.5f - y;
      if (dx * dx + dy * dy <= radius * radius) Plot(i, j, c);
    }
}

void StripCanvas::Line(float x0, float y0, float x1, float y1, float thickness, Rgb c) {
  // A row of dots is plenty for a preview and gives round ends for free.
  float len = std::hypot(x1 - x0, y1 - y0);
  // At least one step, so a zero-length line still divides by 1 below.
  int steps = std::max(1, static_cast<int>(std::ceil(len)));
  for (int s = 0; s <= steps; s++) {
    float t = static_cast<float>(s) / steps;
    Dot(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, thickness * 0.5f, c);
  }
}

bool StripCanvas::WritePng(const std::string& path) const {
  return stbi_write_png(path.c_str(), _width, _height, 3, _pixels.data(), _width * 3) != 0;
}
