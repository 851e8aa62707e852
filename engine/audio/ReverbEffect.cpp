/*
 * Adds early reflections and a decaying late reverb to a stereo buffer in place. The input is
 * summed to mono into a pre-delay ring; four taps make the reflections, and a later tap runs
 * through two allpasses into four delay lines that feed each other. The wet sum is shelved and
 * mixed with the dry signal. SetParameters only stores values and gain targets and sets _dirty;
 * the next Process calls Configure, which derives taps, loop gains and filter coefficients, and
 * rebuilds the buffers when the sample rate changes.
 */
#include "engine/audio/ReverbEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Levels are in hundredths of a decibel: -1000 is -10 dB, a gain of about 0.316. The bottom value,
// -10000, becomes true silence instead of 0.00001.
float MbToGain(float mb) { return mb <= -10000.0f ? 0.0f : std::pow(10.0f, mb / 2000.0f); }
float Clean(float v, float lo, float hi, float fallback) { return std::isfinite(v) ? std::clamp(v, lo, hi) : fallback; }
float OnePoleCoef(float hz, int rate) {
  return 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * hz / static_cast<float>(rate));
}
// Mutually prime-ish line lengths in ms keep the modes from piling up.
constexpr float kLineMs[4] = {29.7f, 37.1f, 41.1f, 43.7f};
constexpr float kEarlyMs[4] = {0.0f, 7.3f, 13.1f, 21.7f};
constexpr float kEarlyGain[4] = {0.5f, 0.35f, 0.3f, 0.25f};
constexpr float kAllpassMs[2] = {4.77f, 1.61f};
}  // namespace

// Values that `set` does not take, such as dryLevel, roomLF and the two reference frequencies,
// keep their Parameters defaults. User keeps the defaults throughout.
ReverbEffect::Parameters ReverbEffect::ForPreset(AudioReverbPreset preset) {
  Parameters p;
  auto set = [&](float room, float roomHF, float decay, float hfRatio, float refl, float reflDelay, float rev,
                 float revDelay, float diffusion = 100, float density = 100) {
    p.room = room;
    p.roomHF = roomHF;
    p.decayTime = decay;
    p.decayHFRatio = hfRatio;
    p.reflectionsLevel = refl;
    p.reflectionsDelay = reflDelay;
    p.reverbLevel = rev;
    p.reverbDelay = revDelay;
    p.diffusion = diffusion;
    p.density = density;
  };
  using P = AudioReverbPreset;
  switch (preset) {
    case P::Off: set(-10000, -10000, 1.0f, 1.0f, -10000, 0.0f, -10000, 0.0f, 0, 0); break;
    case P::Generic: set(-1000, -100, 1.49f, 0.83f, -2602, 0.007f, 200, 0.011f); break;
    case P::PaddedCell: set(-1000, -6000, 0.17f, 0.10f, -1204, 0.001f, 207, 0.002f); break;
    case P::Room: set(-1000, -454, 0.40f, 0.83f, -1646, 0.002f, 53, 0.003f); break;
    case P::Bathroom: set(-1000, -1200, 1.49f, 0.54f, -370, 0.007f, 1030, 0.011f, 100, 60); break;
    case P::Livingroom: set(-1000, -6000, 0.50f, 0.10f, -1376, 0.003f, -1104, 0.004f); break;
    case P::Stoneroom: set(-1000, -300, 2.31f, 0.64f, -711, 0.012f, 83, 0.017f); break;
    case P::Auditorium: set(-1000, -476, 4.32f, 0.59f, -789, 0.020f, -289, 0.030f); break;
    case P::Concerthall: set(-1000, -500, 3.92f, 0.70f, -1230, 0.020f, -2, 0.029f); break;
    case P::Cave: set(-1000, 0, 2.91f, 1.30f, -602, 0.015f, -302, 0.022f); break;
    case P::Arena: set(-1000, -698, 7.24f, 0.33f, -1166, 0.020f, 16, 0.030f); break;
    case P::Hangar: set(-1000, -1000, 10.05f, 0.23f, -602, 0.020f, 198, 0.030f); break;
    case P::CarpetedHallway: set(-1000, -4000, 0.30f, 0.10f, -1831, 0.002f, -1630, 0.030f); break;
    case P::Hallway: set(-1000, -300, 1.49f, 0.59f, -1219, 0.007f, 441, 0.011f); break;
    case P::StoneCorridor: set(-1000, -237, 2.70f, 0.79f, -1214, 0.013f, 395, 0.020f); break;
    case P::Alley: set(-1000, -270, 1.49f, 0.86f, -1204, 0.007f, -4, 0.011f, 30); break;
    case P::Forest: set(-1000, -3300, 1.49f, 0.54f, -2560, 0.162f, -613, 0.088f, 79); break;
    case P::City: set(-1000, -800, 1.49f, 0.67f, -2273, 0.007f, -2217, 0.011f, 50); break;
    case P::Mountains: set(-1000, -2500, 1.49f, 0.21f, -2780, 0.300f, -2014, 0.100f, 27); break;
    case P::Quarry: set(-1000, -1000, 1.49f, 0.83f, -10000, 0.061f, 500, 0.025f); break;
    case P::Plain: set(-1000, -2000, 1.49f, 0.50f, -2466, 0.179f, -2514, 0.100f, 21); break;
    case P::ParkingLot: set(-1000, 0, 1.65f, 1.50f, -1363, 0.008f, -1153, 0.012f); break;
    case P::SewerPipe: set(-1000, -1000, 2.81f, 0.14f, 429, 0.014f, 648, 0.021f, 80, 60); break;
    case P::Underwater: set(-1000, -4000, 1.49f, 0.10f, -449, 0.007f, 1700, 0.011f); break;
    case P::Drugged: set(-1000, 0, 8.39f, 1.39f, -115, 0.002f, 985, 0.030f, 100, 50); break;
    case P::Dizzy: set(-1000, -400, 17.23f, 0.56f, -1713, 0.020f, -613, 0.030f, 60, 60); break;
    case P::Psychotic: set(-1000, -151, 7.56f, 0.91f, -626, 0.020f, 774, 0.030f, 50, 50); break;
    case P::User: break;
  }
  return p;
}

void ReverbEffect::SetParameters(const Parameters& in) {
  Parameters p;
  p.dryLevel = Clean(in.dryLevel, -10000, 0, 0);
  p.room = Clean(in.room, -10000, 0, 0);
  p.roomHF = Clean(in.roomHF, -10000, 0, 0);
  p.roomLF = Clean(in.roomLF, -10000, 0, 0);
  p.decayTime = Clean(in.decayTime, 0.1f, 20.0f, 1.0f);
  p.decayHFRatio = Clean(in.decayHFRatio, 0.1f, 2.0f, 0.5f);
  p.reflectionsLevel = Clean(in.reflectionsLevel, -10000, 1000, -10000);
  p.reflectionsDelay = Clean(in.reflectionsDelay, 0.0f, 0.3f, 0.0f);
  p.reverbLevel = Clean(in.reverbLevel, -10000, 2000, 0);
  p.reverbDelay = Clean(in.reverbDelay, 0.0f, 0.1f, 0.04f);
  p.hfReference = Clean(in.hfReference, 20, 20000, 5000);
  p.lfReference = Clean(in.lfReference, 20, 1000, 250);
  p.diffusion = Clean(in.diffusion, 0, 100, 100);
  p.density = Clean(in.density, 0, 100, 100);
  // The comparison uses the cleaned values, so input that clamps to the current settings is no
  // change and does not trigger a new Configure.
  if (p == _p && !_dirty) return;
  _p = p;
  _dirty = true;
  _dryGain.SetTarget(MbToGain(_p.dryLevel));
  float room = MbToGain(_p.room);
  _wetGain.SetTarget(room);
  _earlyGain.SetTarget(MbToGain(_p.reflectionsLevel));
  // The late network's own gain is about 2; scale it so a 0 mB level sits near unity.
  _lateGain.SetTarget(MbToGain(_p.reverbLevel) * 0.35f);
}

void ReverbEffect::Configure(int rate) {
  float fr = static_cast<float>(rate);
  if (rate != _rate) {
    _rate = rate;
    // Must hold the longest tap: reflections and reverb delays can add up to 0.3 + 0.1 = 0.4
    // seconds, and the last early tap reaches about 0.322.
    _preSize = static_cast<int>(0.45f * fr) + 2;
    _pre.assign(static_cast<size_t>(_preSize), 0.0f);
    _prePos = 0;
    for (int i = 0; i < 2; ++i) {
      _ap[i].assign(static_cast<size_t>(std::max(1, static_cast<int>(kAllpassMs[i] * 0.001f * fr))), 0.0f);
      _apPos[i] = 0;
    }
    for (int i = 0; i < 4; ++i) {
      _line[i].assign(static_cast<size_t>(kLineMs[i] * 0.001f * fr) + 1, 0.0f);
      _linePos[i] = 0;
      _lineLp[i] = 0;
    }
  }
  int reflections = static_cast<int>(_p.reflectionsDelay * fr);
  for (int i = 0; i < 4; ++i) _earlyTap[i] = std::min(_preSize - 1, reflections + static_cast<int>(kEarlyMs[i] * 0.001f * fr));
  _lateTap = std::min(_preSize - 1, reflections + static_cast<int>(_p.reverbDelay * fr));
  // At most 0.7, below the 1 at which the allpass feedback would stop decaying. Diffusion 0 turns
  // the allpasses into plain delays.
  _apGain = 0.7f * _p.diffusion / 100.0f;
  // Density shortens the loop: fewer, sparser echoes at low density.
  float scale = 0.6f + 0.4f * _p.density / 100.0f;
  for (int i = 0; i < 4; ++i) {
    float len = std::max(1.0f, static_cast<float>(_line[i].size() - 1) * scale);
    // Gain per pass that adds up to a 60 dB loss over decayTime. The first line at 48 kHz and full
    // density has 1425 samples, so a decay of 1.49 s gives 10^(-3 * 1425 / 71520), about 0.871.
    float gDc = std::pow(10.0f, -3.0f * len / (_p.decayTime * fr));
    float gHf = std::pow(10.0f, -3.0f * len / (_p.decayTime * _p.decayHFRatio * fr));
    float r = gHf / gDc;
    _lineGain[i] = gDc;
    // The damping low-pass has gain (1 - p) / (1 + p) at its highest frequency; solving that for r
    // gives this pole, so the top of the band decays at the HF rate. For r = 0.972 the pole is
    // about 0.014. A low-pass cannot boost, so r >= 1 means no damping.
    _linePole[i] = r >= 1.0f ? 0.0f : (1.0f - r) / (1.0f + r);
    // Lower density shortens the line, and the old position could lie past its new end.
    _linePos[i] = std::min(_linePos[i], static_cast<int>(len) - 1);
  }
  _hfCoef = OnePoleCoef(_p.hfReference, rate);
  _lfCoef = OnePoleCoef(_p.lfReference, rate);
  _hfGain = MbToGain(_p.roomHF);
  _lfGain = MbToGain(_p.roomLF);
  _dirty = false;
}

void ReverbEffect::Process(float* s, int frames, int rate) {
  if (_dirty || rate != _rate) Configure(rate);
  // The same length formula as in Configure, whose loop gains were computed for it; changing only
  // one would alter the decay time.
  float scale = 0.6f + 0.4f * _p.density / 100.0f;
  int len[4];
  for (int i = 0; i < 4; ++i) len[i] = std::max(1, static_cast<int>(static_cast<float>(_line[i].size() - 1) * scale));
  const int ap0 = static_cast<int>(_ap[0].size()), ap1 = static_cast<int>(_ap[1].size());
  constexpr int kSub = 32;
  for (int start = 0; start < frames; start += kSub) {
    int n = std::min(kSub, frames - start);
    _dryGain.Step(n, rate);
    _wetGain.Step(n, rate);
    _earlyGain.Step(n, rate);
    _lateGain.Step(n, rate);
    const float dry = _dryGain.current(), wet = _wetGain.current(), early = _earlyGain.current(), late = _lateGain.current();
    float* p = s + 2 * start;
    for (int i = 0; i < n; ++i) {
      float in = 0.5f * (p[2 * i] + p[2 * i + 1]);
      _pre[static_cast<size_t>(_prePos)] = in;
      auto tap = [&](int d) {
        int k = _prePos - d;
        if (k < 0) k += _preSize;
        return _pre[static_cast<size_t>(k)];
      };
      float er = 0.0f;
      if (early > 0.0f)
        for (int t = 0; t < 4; ++t) er += kEarlyGain[t] * tap(_earlyTap[t]);
      float x = tap(_lateTap);
      // Moves on only after the taps are read, because they count back from the sample just
      // written.
      if (++_prePos == _preSize) _prePos = 0;

      // Two allpass diffusers smear the input before it enters the loop.
      {
        float& z = _ap[0][static_cast<size_t>(_apPos[0])];
        float v = x + _apGain * z;
        x = z - _apGain * v;
        z = v;
        if (++_apPos[0] == ap0) _apPos[0] = 0;
      }
      {
        float& z = _ap[1][static_cast<size_t>(_apPos[1])];
        float v = x + _apGain * z;
        x = z - _apGain * v;
        z = v;
        if (++_apPos[1] == ap1) _apPos[1] = 0;
      }

      float y[4];
      for (int l = 0; l < 4; ++l) {
        float out = _line[l][static_cast<size_t>(_linePos[l])];
        // In-loop damping: broadband gain with a one-pole low-pass for the faster HF decay.
        _lineLp[l] = out * (1.0f - _linePole[l]) + _lineLp[l] * _linePole[l];
        y[l] = _lineLp[l] * _lineGain[l];
      }
      // Householder-like 4x4 Hadamard mix, energy preserving.
      float a = y[0] + y[1], b = y[0] - y[1], c = y[2] + y[3], d = y[2] - y[3];
      // The factor 0.5 keeps the sum of squares: y = (1, 0, 0, 0) becomes four values of 0.5,
      // whose squares add up to 1. Decay therefore comes from the line gains and damping alone.
      float f[4] = {0.5f * (a + c), 0.5f * (b + d), 0.5f * (a - c), 0.5f * (b - d)};
      for (int l = 0; l < 4; ++l) {
        _line[l][static_cast<size_t>(_linePos[l])] = x + f[l];
        if (++_linePos[l] >= len[l]) _linePos[l] = 0;
      }
      // Each side takes a different pair of lines, which gives the mono input a stereo tail.
      float outL = early * er + late * (y[0] + y[2]);
      float outR = early * er + late * (y[1] - y[3]);
      float o[2] = {outL, outR};
      for (int ch = 0; ch < 2; ++ch) {
        // Shelving of the wet signal: split off lows and highs with one-pole filters.
        _hfState[ch] += _hfCoef * (o[ch] - _hfState[ch]);
        _lfState[ch] += _lfCoef * (o[ch] - _lfState[ch]);
        float high = o[ch] - _hfState[ch];
        // Adds each band times its gain minus 1, so gains of 1 leave the signal unchanged and a
        // high gain of 0 subtracts everything above the high low-pass.
        float shaped = o[ch] + (_hfGain - 1.0f) * high + (_lfGain - 1.0f) * _lfState[ch];
        p[2 * i + ch] = dry * p[2 * i + ch] + wet * shaped;
      }
    }
  }
  // Filter states that fade toward zero would end up as subnormal numbers, which many processors
  // handle slowly, so tiny ones are cleared once per call.
  for (int l = 0; l < 4; ++l)
    if (std::fabs(_lineLp[l]) < 1e-20f) _lineLp[l] = 0.0f;
  for (int ch = 0; ch < 2; ++ch) {
    if (std::fabs(_hfState[ch]) < 1e-20f) _hfState[ch] = 0.0f;
    if (std::fabs(_lfState[ch]) < 1e-20f) _lfState[ch] = 0.0f;
  }
}

// The ring positions can stay where they are, since every slot they could read is zero.
void ReverbEffect::Reset() {
  std::fill(_pre.begin(), _pre.end(), 0.0f);
  for (auto& a : _ap) std::fill(a.begin(), a.end(), 0.0f);
  for (auto& l : _line) std::fill(l.begin(), l.end(), 0.0f);
  for (int l = 0; l < 4; ++l) _lineLp[l] = 0;
  for (int ch = 0; ch < 2; ++ch) _hfState[ch] = _lfState[ch] = 0;
  _dryGain.Jump();
  _wetGain.Jump();
  _earlyGain.Jump();
  _lateGain.Jump();
}

float ReverbEffect::TailSeconds() const {
  return _p.reflectionsDelay + _p.reverbDelay + 0.05f + 1.7f * _p.decayTime * std::max(1.0f, _p.decayHFRatio);
}
