/*
 * Keeps a picture as Color32 pixels in memory, bottom row first, and uploads it to a GL texture
 * when GpuTexture is called. Pixel writes change only the memory copy, so Apply must follow them
 * before an already uploaded texture is refreshed. PNG encoding and decoding flip the rows,
 * because PNG stores the top row first. Pictures packaged as assets go through ReadTexture and
 * DecodePNG, registered with FileAssets at start-up.
 */
#include "engine/render/Texture2D.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/assets/Resources.h"
#include "engine/base/Debug.h"
#include "engine/platform/Files.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/detail/FileAssets.h"
#include "engine/render/detail/GL.h"
#include "engine/render/detail/GpuContext.h"
#include "engine/render/detail/RenderPipeline.h"

CO_REGISTER(Texture2D, Object) {}

// Sizes are clamped to 1..8192, so a texture has at least one pixel and may be smaller than asked
// for. It starts opaque white.
Texture2D::Texture2D(int width, int height, TextureFormat format)
    : _width(std::clamp(width, 1, 8192)), _height(std::clamp(height, 1, 8192)), _format(format) {
  SetName("Texture2D");
  _pixels.assign(static_cast<size_t>(_width) * _height, Color32(255, 255, 255, 255));
}

Texture2D::~Texture2D() {
  // The name is deleted only in the context generation that made it; in a later one the same
  // number could belong to another texture.
  if (_tex && GpuContext::IsCurrent(_gpuGeneration)) glDeleteTextures(1, &_tex);
}

Color32 Texture2D::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return {};
  return _pixels[static_cast<size_t>(y) * _width + x];
}

void Texture2D::SetPixel(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  _pixels[static_cast<size_t>(y) * _width + x] = c;
}

void Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
  // A list of the wrong length is refused whole, keeping the old pixels, because the other methods
  // index _pixels by width and height.
  if (pixels.size() != _pixels.size()) {
    Debug::LogError("render: texture: pixel count does not match the size");
    return;
  }
  _pixels = pixels;
}

// Reads through a temporary buffer, which lets SetPixel clip whatever falls outside this texture.
// Without a GPU context or with an empty source, the pixels stay unchanged.
void Texture2D::ReadPixels(Rect source, int destX, int destY) {
  int sx = static_cast<int>(source.x), sy = static_cast<int>(source.y);
  int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
  if (w <= 0 || h <= 0 || !GpuContext::Available()) return;
  RenderTexture* rt = RenderTexture::active();
  unsigned fbo = rt ? rt->GpuFramebuffer() : RenderPipeline::ScreenFramebuffer();
  std::vector<Color32> buf(static_cast<size_t>(w) * h);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
  // Rows are packed without padding, which is how buf is indexed below.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(sx, sy, w, h, GL_RGBA, GL_UNSIGNED_BYTE, buf.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      Color32 c = buf[static_cast<size_t>(y) * w + x];
      // RGB24 has no alpha of its own, so whatever the framebuffer held there is replaced by
      // opaque.
      if (_format == TextureFormat::RGB24) c.a = 255;
      SetPixel(destX + x, destY + y, c);
    }
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
  // Everything but RGB24 is written with four channels, Alpha8 included.
  const int comp = _format == TextureFormat::RGB24 ? 3 : 4;
  std::vector<uint8_t> rows(static_cast<size_t>(_width) * _height * comp);
  // PNG rows run from the top.
  for (int y = 0; y < _height; y++)
    for (int x = 0; x < _width; x++) {
      // With height 4, PNG row 0 takes pixel row 3.
      Color32 c = _pixels[static_cast<size_t>(_height - 1 - y) * _width + x];
      uint8_t* p = &rows[(static_cast<size_t>(y) * _width + x) * comp];
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      if (comp == 4) p[3] = c.a;
    }
  std::vector<uint8_t> out;
  // The callback appends each block it is given to `out`, so if the encoder fails before producing
  // data the result is empty.
  stbi_write_png_to_func(
      [](void* ctx, void* data, int size) {
        auto* o = static_cast<std::vector<uint8_t>*>(ctx);
        auto* d = static_cast<uint8_t*>(data);
        o->insert(o->end(), d, d + size);
      },
      &out, _width, _height, comp, rows.data(), _width * comp);
  return out;
}

// Returns the GL name, uploading first if there is none yet or the picture is dirty; 0 means no
// GPU context. The upload leaves this texture bound to GL_TEXTURE_2D on the current unit.
unsigned Texture2D::GpuTexture() {
  if (!GpuContext::Available()) return 0;
  // A name from an earlier context generation is forgotten, not deleted, and the next step makes a
  // new one from the pixels in memory.
  if (_tex && !GpuContext::IsCurrent(_gpuGeneration)) _tex = 0;
  if (_tex && !_dirty) return _tex;
  if (!_tex) {
    glGenTextures(1, &_tex);
    _gpuGeneration = GpuContext::Generation();
  }
  glBindTexture(GL_TEXTURE_2D, _tex);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE, _pixels.data());
  // Only level 0 is uploaded, so the minifying filter must be one that needs no mipmaps; GL's
  // default would leave the texture incomplete.
  GLint f = _filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  _dirty = false;
  return _tex;
}

// Empty bytes count as a failure, which is how a failed PNG encode reaches the caller.
bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  if (path.empty() || bytes.empty()) {
    Debug::LogError("render: write: nothing to write to '" + path + "'");
    return false;
  }
  const std::string parent = std::filesystem::path(path).parent_path().string();
  // A bare file name has no parent folder to create, so that step counts as done.
  Status written = parent.empty() ? Status::Ok() : Files::CreateDirectory(parent);
  if (written) written = Files::WriteAllBytes(path, bytes);
  if (!written) Debug::LogError("render: write: failed to write '" + path + "': " + written.message);
  return written.ok;
}

// Pictures packaged as PNG files ("skill/3" -> "<asset root>/skill/3.png"), loaded through
// Resources like any other asset and kept until the assets unload.
namespace {
using LoadedTexture = FileAssets<Texture2D>::Entry;

// Pictures larger than this are refused rather than decoded into a huge buffer.
constexpr uint64_t kMaxPngBytes = 16u << 20;

// Each failure returns a null texture with its reason, which is left to the caller to report.
LoadedTexture ReadTexture(const std::string& path) {
  std::string normal;
  if (!Resources::NormalisePath(path, normal)) return {nullptr, "bad asset path '" + path + "'"};
  const std::string file = Resources::Root() + "/" + normal + ".png";
  std::error_code ec;
  // The error_code overload reports a file system error as a missing asset instead of throwing.
  if (!std::filesystem::is_regular_file(file, ec)) return {nullptr, "missing asset '" + path + "'"};
  std::vector<uint8_t> bytes;
  if (Status read = Files::ReadAllBytes(file, bytes, kMaxPngBytes); !read) return {nullptr, read.message};
  auto texture = DecodePNG(bytes);
  if (!texture) return {nullptr, path + ".png is not a readable PNG"};
  // Named after the last part of the path: "skill/3" gives "3". Without a slash, npos + 1 wraps to
  // 0 and the whole path is kept.
  texture->SetName(normal.substr(normal.find_last_of('/') + 1));
  return {texture, {}};
}

// Initialising this constant is what registers the loader; its value is not used.
[[maybe_unused]] const bool kTextureProvider = FileAssets<Texture2D>::Provide(ReadTexture);
}  // namespace

std::shared_ptr<Texture2D> DecodePNG(const std::vector<uint8_t>& bytes) {
  // The size limit also keeps the length within the int that stb_image takes.
  if (bytes.empty() || bytes.size() > kMaxPngBytes) return nullptr;
  int w = 0, h = 0, comp = 0;
  // Asking for 4 channels makes stb_image return RGBA whatever the file holds, so the stride of 4
  // below is right for grey and RGB files too.
  stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &comp, 4);
  if (!data) return nullptr;
  // Past 8192 the constructor would clamp the size and SetPixels32 would then reject the pixel
  // count, so such pictures are refused here.
  if (w < 1 || h < 1 || w > 8192 || h > 8192) {
    stbi_image_free(data);
    return nullptr;
  }
  auto texture = std::make_shared<Texture2D>(w, h);
  std::vector<Color32> pixels(static_cast<size_t>(w) * h);
  // PNG rows run from the top; ours from the bottom.
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      const stbi_uc* s = data + (static_cast<size_t>(h - 1 - y) * w + x) * 4;
      pixels[static_cast<size_t>(y) * w + x] = Color32(s[0], s[1], s[2], s[3]);
    }
  stbi_image_free(data);
  texture->SetPixels32(pixels);
  return texture;
}
