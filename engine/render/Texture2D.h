#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/TypeInfo.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"

enum class TextureFormat { RGBA32, RGB24, Alpha8 };
enum class FilterMode { Point, Bilinear };

// A picture in memory with a GPU copy made by Apply (or on first use).
class Texture2D : public Object, public std::enable_shared_from_this<Texture2D> {
  CO_OBJECT(Texture2D, Object)
 public:
  Texture2D() : Texture2D(1, 1) {}
  Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32);
  ~Texture2D() override;

  int width() const { return _width; }
  int height() const { return _height; }
  TextureFormat format() const { return _format; }
  FilterMode filterMode() const { return _filter; }
  void SetFilterMode(FilterMode f) {
    _filter = f;
    _dirty = true;
  }

  // (0, 0) is the bottom-left pixel. Outside the picture: Get gives clear, Set does nothing.
  Color32 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color32 c);
  const std::vector<Color32>& GetPixels32() const { return _pixels; }
  void SetPixels32(const std::vector<Color32>& pixels);
  void Apply() { _dirty = true; }

  // Copies `source` (pixels of the active render target, bottom-left origin) to (destX, destY).
  void ReadPixels(Rect source, int destX, int destY);
  // PNG bytes (RGB for RGB24, else RGBA); empty on failure.
  std::vector<uint8_t> EncodeToPNG() const;

  // Render layer.
  unsigned GpuTexture();

 private:
  int _width, _height;
  TextureFormat _format;
  FilterMode _filter = FilterMode::Bilinear;
  std::vector<Color32> _pixels;
  bool _dirty = true;
  unsigned _tex = 0;
  uint64_t _gpuGeneration = 0;
};

// A picture from PNG bytes; nullptr when they are not a readable PNG.
std::shared_ptr<Texture2D> DecodePNG(const std::vector<uint8_t>& bytes);

// Writes bytes to a file; false (and a logged reason) on failure, leaving nothing half-written.
bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);
