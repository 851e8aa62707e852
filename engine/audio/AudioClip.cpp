/*
 * Creates silent clips, copies samples in and out, and decodes RIFF/WAVE data into floats.
 * FromWavFile loads the bytes and derives a name, then FromWavBytes walks the chunks, checks the
 * format and converts. A clip is created only after its checks pass, so failures leave no
 * half-filled one. Offsets count frames, while `count` counts single floats.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "engine/base/Debug.h"
#include "engine/platform/Files.h"

CO_REGISTER(AudioClip, Object) {}

std::unique_ptr<AudioClip> AudioClip::Create(const std::string& name, int lengthSamples, int channels, int frequency) {
  if (lengthSamples <= 0 || channels <= 0 || frequency <= 0) {
    Debug::LogError("audio clip: length, channels and frequency must be positive");
    return nullptr;
  }
  auto clip = std::make_unique<AudioClip>();
  clip->SetName(name);
  clip->_channels = channels;
  clip->_frequency = frequency;
  // Widened before multiplying, so a long clip can't overflow int.
  clip->_data.assign(static_cast<size_t>(lengthSamples) * static_cast<size_t>(channels), 0.0f);
  return clip;
}

// In a stereo clip, offset 10 starts at float 20. A range that doesn't fit copies nothing.
bool AudioClip::GetData(float* data, size_t count, int offsetSamples) const {
  if (!data || offsetSamples < 0) return false;
  size_t start = static_cast<size_t>(offsetSamples) * static_cast<size_t>(_channels);
  // Testing `start` first keeps the subtraction from wrapping, and subtracting avoids an overflow
  // in start + count.
  if (start > _data.size() || count > _data.size() - start) return false;
  std::memcpy(data, _data.data() + start, count * sizeof(float));
  return true;
}

// Same range rules as GetData; it overwrites samples and never lengthens the clip.
bool AudioClip::SetData(const float* data, size_t count, int offsetSamples) {
  if (!data || offsetSamples < 0) return false;
  size_t start = static_cast<size_t>(offsetSamples) * static_cast<size_t>(_channels);
  if (start > _data.size() || count > _data.size() - start) return false;
  std::memcpy(_data.data() + start, data, count * sizeof(float));
  return true;
}

namespace {
// Little-endian, byte by byte, so host order and alignment don't matter: 44 AC 00 00 (hex) gives
// 44100. The top byte is made unsigned before it is shifted into the sign bit.
uint32_t ReadU32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t ReadU16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
}  // namespace

std::unique_ptr<AudioClip> AudioClip::FromWavFile(const std::string& path, std::string& error) {
  std::vector<uint8_t> bytes;
  if (Status read = Files::ReadAllBytes(path, bytes); !read) {
    error = read.message;
    return nullptr;
  }
  std::string name = path;
  if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
  // "Sounds/hit.wav" becomes "hit". The folder is cut first, so a dot in its name does no harm.
  if (auto dot = name.find_last_of('.'); dot != std::string::npos) name = name.substr(0, dot);
  auto clip = FromWavBytes(name, bytes, error);
  if (!clip) error = path + ": " + error;
  return clip;
}

std::unique_ptr<AudioClip> AudioClip::FromWavBytes(const std::string& name, const std::vector<unsigned char>& bytes,
                                                   std::string& error) {
  const size_t size = bytes.size();
  const unsigned char* b = bytes.data();
  if (size < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) {
    error = "not a wave file";
    return nullptr;
  }
  uint16_t format = 0, channels = 0, bits = 0;
  uint32_t rate = 0;
  const unsigned char* samples = nullptr;
  size_t sampleBytes = 0;
  bool haveFormat = false;
  size_t pos = 12;
  // Needs a full 8-byte chunk header, which also keeps `available` from wrapping below zero.
  while (pos + 8 <= size) {
    uint32_t chunkSize = ReadU32(b + pos + 4);
    const unsigned char* body = b + pos + 8;
    size_t available = size - pos - 8;
    if (std::memcmp(b + pos, "fmt ", 4) == 0) {
      if (chunkSize < 16 || available < 16) {
        error = "format chunk too short";
        return nullptr;
      }
      format = ReadU16(body);
      channels = ReadU16(body + 2);
      rate = ReadU32(body + 4);
      bits = ReadU16(body + 14);
      // The extensible header keeps the real format code in its sub-format id.
      if (format == 0xFFFE && chunkSize >= 26 && available >= 26) format = ReadU16(body + 24);
      haveFormat = true;
    } else if (std::memcmp(b + pos, "data", 4) == 0) {
      samples = body;
      sampleBytes = chunkSize < available ? chunkSize : available;  // a truncated file keeps what it has
      // Ends the walk, so a format chunk has to come before the samples to be seen.
      break;
    }
    if (chunkSize > available) break;
    // Chunks are padded to an even length: one of 5 bytes advances by 8 + 5 + 1 = 14.
    pos += 8 + chunkSize + (chunkSize & 1u);
  }
  if (!haveFormat) {
    error = "no format chunk";
    return nullptr;
  }
  if (!samples) {
    error = "no data chunk";
    return nullptr;
  }
  bool isFloat = format == 3;
  // Code 1 is integer PCM and 3 is float.
  if (!(format == 1 || isFloat) || (isFloat && bits != 32) ||
      (!isFloat && bits != 8 && bits != 16 && bits != 24 && bits != 32)) {
    error = "unsupported sample format";
    return nullptr;
  }
  // Together with the check on `bits`, this keeps the frame size below from being zero.
  if (channels == 0 || channels > 8 || rate == 0 || rate > 384000) {
    error = "bad channel count or sample rate";
    return nullptr;
  }
  size_t bytesPerFrame = static_cast<size_t>(bits / 8) * channels;
  // Drops an incomplete last frame: 1002 bytes of 16-bit stereo, at 4 bytes a frame, give 250
  // frames.
  size_t frames = sampleBytes / bytesPerFrame;
  if (frames == 0) {
    error = "no samples";
    return nullptr;
  }
  auto clip = std::make_unique<AudioClip>();
  clip->SetName(name);
  clip->_channels = channels;
  clip->_frequency = static_cast<int>(rate);
  clip->_data.resize(frames * channels);
  const unsigned char* p = samples;
  for (size_t i = 0; i < frames * channels; ++i) {
    float v = 0.0f;
    switch (bits) {
      // 8-bit samples are unsigned around 128, so 0 becomes -1 and 128 becomes 0.
      case 8: v = (static_cast<int>(p[0]) - 128) / 128.0f; break;
      case 16: v = static_cast<int16_t>(ReadU16(p)) / 32768.0f; break;
      case 24: {
        // The bytes go into the top 24 bits so that the shift back down extends the sign: FF FF FF
        // gives -256, then -1.
        int32_t s = static_cast<int32_t>((uint32_t(p[0]) << 8) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 24)) >> 8;
        v = static_cast<float>(s) / 8388608.0f;
        break;
      }
      case 32:
        if (isFloat) {
          uint32_t u = ReadU32(p);
          std::memcpy(&v, &u, 4);
          // NaN and infinity become silence, as they would spread through later sums.
          if (!std::isfinite(v)) v = 0.0f;
        } else {
          // Divided as double, since a float can't hold every 32-bit integer exactly.
          v = static_cast<float>(static_cast<int32_t>(ReadU32(p)) / 2147483648.0);
        }
        break;
    }
    clip->_data[i] = v;
    p += bits / 8;
  }
  return clip;
}
