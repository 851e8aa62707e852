#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/TypeInfo.h"

// Sample data of one sound: interleaved float frames at the clip's own frequency.
class AudioClip : public Object {
  CO_OBJECT(AudioClip, Object)
 public:
  AudioClip() = default;

  // A silent clip of `lengthSamples` frames; nullptr (and an error log) for non-positive sizes.
  static std::unique_ptr<AudioClip> Create(const std::string& name, int lengthSamples, int channels, int frequency);
  // Reads a PCM (8, 16, 24, 32-bit integer) or 32-bit float RIFF/WAVE file. On failure returns nullptr
  // and sets `error`; nothing else changes.
  static std::unique_ptr<AudioClip> FromWavFile(const std::string& path, std::string& error);
  static std::unique_ptr<AudioClip> FromWavBytes(const std::string& name, const std::vector<unsigned char>& bytes,
                                                 std::string& error);

  // Seconds.
  float length() const {
    return _frequency > 0 ? static_cast<float>(samples()) / static_cast<float>(_frequency) : 0.0f;
  }
  // Frames (one sample per channel each).
  int samples() const { return _channels > 0 ? static_cast<int>(_data.size() / static_cast<size_t>(_channels)) : 0; }
  int channels() const { return _channels; }
  int frequency() const { return _frequency; }

  // Copies interleaved samples from frame `offsetSamples` on; false when out of range.
  bool GetData(float* data, size_t count, int offsetSamples) const;
  bool SetData(const float* data, size_t count, int offsetSamples);

  const std::vector<float>& data() const { return _data; }
  std::vector<float>& mutableData() { return _data; }

 private:
  std::vector<float> _data;
  int _channels = 1;
  int _frequency = 48000;
};
