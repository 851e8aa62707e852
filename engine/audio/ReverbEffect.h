#pragma once
#include <vector>

#include "engine/audio/AudioEffect.h"
#include "engine/audio/AudioReverbPreset.h"
#include "engine/audio/Smoothed.h"

// Room reverb: early reflections from a multi-tap delay, then a four-line feedback delay network
// with frequency-dependent decay. Levels are in millibels (100 mB = 1 dB), times in seconds.
class ReverbEffect : public AudioEffect {
 public:
  struct Parameters {
    float dryLevel = 0;            // mB
    float room = 0;                // mB, wet level
    float roomHF = 0;              // mB, wet level above HFReference
    float roomLF = 0;              // mB, wet level below LFReference
    float decayTime = 1.0f;        // s
    float decayHFRatio = 0.5f;     // high-frequency decay time over decayTime
    float reflectionsLevel = -10000;  // mB
    float reflectionsDelay = 0.0f;    // s
    float reverbLevel = 0;            // mB
    float reverbDelay = 0.04f;        // s, after the reflections
    float hfReference = 5000;         // Hz
    float lfReference = 250;          // Hz
    float diffusion = 100;            // %
    float density = 100;              // %
    bool operator==(const Parameters&) const = default;
  };

  ReverbEffect() { SetParameters(Parameters{}); }
  static Parameters ForPreset(AudioReverbPreset preset);

  // Values outside the usual ranges are held to them.
  void SetParameters(const Parameters& p);
  const Parameters& parameters() const { return _p; }

  void Process(float* stereo, int frames, int sampleRate) override;
  void Reset() override;
  float TailSeconds() const override;

 private:
  void Configure(int sampleRate);
  Parameters _p;
  bool _dirty = true;
  int _rate = 0;
  Smoothed _dryGain, _wetGain, _earlyGain, _lateGain;

  std::vector<float> _pre;  // mono pre-delay line
  int _preSize = 0, _prePos = 0;
  int _earlyTap[4] = {0, 0, 0, 0};
  int _lateTap = 0;

  std::vector<float> _ap[2];
  int _apPos[2] = {0, 0};
  float _apGain = 0.7f;

  std::vector<float> _line[4];
  int _linePos[4] = {0, 0, 0, 0};
  float _lineGain[4] = {0, 0, 0, 0};
  float _linePole[4] = {0, 0, 0, 0};
  float _lineLp[4] = {0, 0, 0, 0};

  float _hfCoef = 0, _lfCoef = 0, _hfGain = 1, _lfGain = 1;
  float _hfState[2] = {0, 0}, _lfState[2] = {0, 0};
  // Half-rate late network: the input held from the even sample, the last two outputs.
  bool _odd = false;
  float _heldInput = 0;
  float _prevOut[2] = {0, 0}, _curOut[2] = {0, 0};
};
