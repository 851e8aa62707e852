#pragma once
#include <vector>

#include "engine/audio/AudioReverbPreset.h"
#include "engine/audio/dsp/AudioEffect.h"
#include "engine/audio/dsp/Smoothed.h"

// Room reverb: early reflections from a multi-tap delay, then a four-line feedback delay network
// with frequency-dependent decay. Levels are in millibels (100 mB = 1 dB), times in seconds.
class ReverbEffect : public AudioEffect {
 public:
  struct Parameters {
    float dryLevel = 0;               // mB
    float room = 0;                   // mB, wet level
    float roomHF = 0;                 // mB, wet level above HFReference
    float roomLF = 0;                 // mB, wet level below LFReference
    float decayTime = 1.0f;           // s
    float decayHFRatio = 0.5f;        // high-frequency decay time over decayTime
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
  std::unique_ptr<AudioEffect> Clone() const override { return std::make_unique<ReverbEffect>(*this); }
  void Join(const float* /*stereoFrame*/, int rampFrames) override { _input.Start(rampFrames); }
  float TailSeconds() const override;

 private:
  // Works out what the parameters ask for; the sample loop moves there without steps.
  void Configure(int sampleRate);
  // Lengthens the pre-delay line to `frames`, keeping what it holds.
  void ReservePre(int frames);
  int ReadPosition(int line) const;
  // Settles every glide at its target at once (a clean start).
  void Settle();
  Parameters _p;
  bool _dirty = true;
  int _rate = 0;
  Smoothed _dryGain, _wetGain, _earlyGain, _lateGain;
  Ramp _input;

  std::vector<float> _pre;  // mono pre-delay line, kept twice over so reads never wrap
  int _preSize = 0, _prePos = 0;
  // Taps in use and the ones asked for; a change crossfades from the old taps to the new.
  int _earlyTap[4] = {0, 0, 0, 0}, _lateTap = 0;
  int _wantEarlyTap[4] = {0, 0, 0, 0}, _wantLateTap = 0;
  int _fromEarlyTap[4] = {0, 0, 0, 0}, _fromLateTap = 0;
  int _tapFadeLeft = 0;

  std::vector<float> _ap[2];
  int _apPos[2] = {0, 0};

  // The loops: each line is as long as its longest delay; density sets the delay in use, and a
  // new one is crossfaded to from the old read position.
  std::vector<float> _line[4];
  int _lineWrite[4] = {0, 0, 0, 0}, _lineRead[4] = {0, 0, 0, 0}, _lineFrom[4] = {0, 0, 0, 0};
  int _lineDelay[4] = {1, 1, 1, 1}, _wantLineDelay[4] = {1, 1, 1, 1};
  int _lineFadeLeft = 0;  // late-network samples
  float _lineLp[4] = {0, 0, 0, 0};

  // Loop gains and poles, shelf split points and gains, diffusion: glided towards their targets.
  enum { kLineGain = 0, kLinePole = 4, kHfCoef = 8, kLfCoef, kHfGain, kLfGain, kApGain, kTunings };
  float _tuning[kTunings] = {};
  float _wantTuning[kTunings] = {};
  bool _gliding = false;

  float _hfState[2] = {0, 0}, _lfState[2] = {0, 0};
  // Half-rate late network: the input held from the even sample, the last two outputs.
  bool _odd = false;
  float _heldInput = 0;
  float _prevOut[2] = {0, 0}, _curOut[2] = {0, 0};
};
