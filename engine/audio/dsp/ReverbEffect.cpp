/*
 * Adds room sound to a stereo signal: a mono sum feeds a pre-delay line, four taps on it give the
 * early reflections, and a fifth feeds a half-rate network of two allpasses and four feedback
 * lines for the tail. SetParameters stores cleaned settings and marks them dirty; Configure, run
 * by the next Process or Reset, turns them into wanted taps, delays and filter values. Process
 * moves the values in use towards the wanted ones by gliding or crossfading, while Settle adopts
 * them at once, which suits only an empty network.
 */
#include "engine/audio/dsp/ReverbEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Levels are in hundredths of a decibel: -2000 gives 0.1. The floor returns exactly 0, which lets
// Process skip the early taps altogether.
float MbToGain(float mb) { return mb <= -10000.0f ? 0.0f : std::pow(10.0f, mb / 2000.0f); }
float Clean(float v, float lo, float hi, float fallback) { return std::isfinite(v) ? std::clamp(v, lo, hi) : fallback; }
// Share of the distance to its input that a one-pole low-pass covers per sample; 5000 Hz at a rate
// of 24000 gives about 0.73.
float OnePoleCoef(float hz, int rate) {
  return 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * hz / static_cast<float>(rate));
}
// Mutually prime-ish line lengths in ms keep the modes from piling up.
constexpr float kLineMs[4] = {29.7f, 37.1f, 41.1f, 43.7f};
// Offsets from the reflections delay. They must stay in ascending order, because the pre-delay
// line is sized from the last one as the farthest early tap.
constexpr float kEarlyMs[4] = {0.0f, 7.3f, 13.1f, 21.7f};
constexpr float kAllpassMs[2] = {4.77f, 1.61f};
// Moved taps crossfade over this long; loop gains and filter points glide with this time constant.
constexpr float kTapFadeSeconds = 0.01f;
constexpr float kGlideSeconds = 0.01f;
int TapFadeFrames(int rate) { return std::max(1, static_cast<int>(kTapFadeSeconds * static_cast<float>(rate))); }

// Vector types of the GCC extension, four lanes each, one lane per feedback line.
typedef float V4 __attribute__((vector_size(16)));
typedef int I4 __attribute__((vector_size(16)));
// Signs and shuffle masks for the two add-and-subtract passes of the feedback mix in Process.
constexpr V4 kSign = {1.0f, -1.0f, 1.0f, -1.0f};
constexpr V4 kSignHalves = {1.0f, 1.0f, -1.0f, -1.0f};
constexpr V4 kHalf = {0.5f, 0.5f, 0.5f, 0.5f};
constexpr I4 kSwapPairs = {1, 0, 3, 2};
constexpr I4 kSwapHalves = {2, 3, 0, 1};
}  // namespace

ReverbEffect::Parameters ReverbEffect::ForPreset(AudioReverbPreset preset) {
  Parameters p;
  // Sets only what differs between presets; the dry level, the low-frequency level and both
  // reference frequencies keep the defaults of Parameters, and User keeps all of them.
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
  // Equal settings can be ignored only once Configure has taken them in; while they are still
  // pending the targets are set again.
  if (p == _p && !_dirty) return;
  _p = p;
  _dirty = true;
  // The four gains get their targets here and glide on their own in Process; everything else waits
  // for Configure.
  _dryGain.SetTarget(MbToGain(_p.dryLevel));
  float room = MbToGain(_p.room);
  _wetGain.SetTarget(room);
  _earlyGain.SetTarget(MbToGain(_p.reflectionsLevel));
  // The late network's own gain is about 2; scale it so a 0 mB level sits near unity.
  _lateGain.SetTarget(MbToGain(_p.reverbLevel) * 0.35f);
}

void ReverbEffect::Configure(int rate) {
  const float fr = static_cast<float>(rate);
  // The late network runs at half the rate: a tail is dark anyway, and it halves the cost.
  const float lr = fr * 0.5f;
  const bool fresh = rate != _rate;
  // A new rate changes the length of every buffer, so the old contents are dropped and the wanted
  // values are adopted at the end without a glide.
  if (fresh) {
    _rate = rate;
    _pre.clear();
    _preSize = _prePos = 0;
    for (int i = 0; i < 2; ++i) {
      _ap[i].assign(static_cast<size_t>(std::max(1, static_cast<int>(kAllpassMs[i] * 0.001f * lr))), 0.0f);
      _apPos[i] = 0;
    }
    for (int i = 0; i < 4; ++i) {
      // One slot more than the longest delay: at 48000 Hz the first line gets 713 slots for a
      // delay of up to 712 network samples.
      _line[i].assign(static_cast<size_t>(kLineMs[i] * 0.001f * lr) + 1, 0.0f);
      _lineWrite[i] = 0;
      _lineLp[i] = 0;
    }
  }
  // Taps are counted in full-rate frames. The late tap starts from the reflections delay, so 7 ms
  // and 11 ms put it about 18 ms behind the input.
  int reflections = static_cast<int>(_p.reflectionsDelay * fr);
  for (int i = 0; i < 4; ++i) _wantEarlyTap[i] = reflections + static_cast<int>(kEarlyMs[i] * 0.001f * fr);
  _wantLateTap = reflections + static_cast<int>(_p.reverbDelay * fr);
  // The pre-delay line is only as long as its farthest tap, in use or asked for, and a tap
  // fade's worth more to fade in from when it grows: short lines stay in cache.
  int farthest = std::max({_wantEarlyTap[3], _wantLateTap, _earlyTap[3], _lateTap, _fromEarlyTap[3], _fromLateTap});
  ReservePre(farthest + 2 + TapFadeFrames(rate));
  _wantTuning[kApGain] = 0.7f * _p.diffusion / 100.0f;
  // Density shortens the loop: fewer, sparser echoes at low density.
  float scale = 0.6f + 0.4f * _p.density / 100.0f;
  for (int i = 0; i < 4; ++i) {
    float len = std::max(1.0f, static_cast<float>(_line[i].size() - 1) * scale);
    _wantLineDelay[i] = static_cast<int>(len);
    // Loop gain that brings the sound down by 60 dB, a factor of 0.001, after the decay time: 712
    // samples at 24000 Hz and 1 s give about 0.815.
    float gDc = std::pow(10.0f, -3.0f * len / (_p.decayTime * lr));
    float gHf = std::pow(10.0f, -3.0f * len / (_p.decayTime * _p.decayHFRatio * lr));
    float r = gHf / gDc;
    _wantTuning[kLineGain + i] = gDc;
    // This pole makes the damping filter pass the fraction r at the top of the network's band and
    // everything at 0 Hz; r = 0.5 gives 1/3. When highs should last as long as lows or longer, the
    // filter is left flat and both decay alike.
    _wantTuning[kLinePole + i] = r >= 1.0f ? 0.0f : (1.0f - r) / (1.0f + r);
  }
  // The network runs at half rate, so the reference is held below its band limit: 20000 Hz becomes
  // 10800 at a rate of 48000.
  _wantTuning[kHfCoef] = OnePoleCoef(std::min(_p.hfReference, 0.45f * lr), static_cast<int>(lr));
  _wantTuning[kLfCoef] = OnePoleCoef(_p.lfReference, static_cast<int>(lr));
  _wantTuning[kHfGain] = MbToGain(_p.roomHF);
  _wantTuning[kLfGain] = MbToGain(_p.roomLF);
  _gliding = true;
  _dirty = false;
  if (fresh) Settle();
}

void ReverbEffect::ReservePre(int frames) {
  if (frames <= _preSize) return;
  // Growing by at least half again keeps a slowly rising delay from copying the line on every
  // change.
  const int size = std::max(frames, _preSize + _preSize / 2);
  std::vector<float> pre(static_cast<size_t>(size) * 2, 0.0f);
  // Oldest first, so every sample keeps its age. The new older part is silence; the kept samples
  // older than any tap fade in from it, so a tap moving back past the end of what was kept does
  // not step.
  const int inUse = std::max({_earlyTap[3], _lateTap, _fromEarlyTap[3], _fromLateTap}) + 1;
  // With 1000 samples kept and 700 in use, the oldest 300 are ramped up from 0.
  const int edge = std::clamp(_preSize - inUse, 0, TapFadeFrames(_rate));
  for (int k = 0; k < _preSize; ++k) {
    const float g = k < edge ? static_cast<float>(k) / static_cast<float>(edge) : 1.0f;
    pre[static_cast<size_t>(k)] = g * _pre[static_cast<size_t>((_prePos + k) % _preSize)];
  }
  // The second half mirrors the first, so a read reaching back past the start of the line needs no
  // wrap.
  std::copy(pre.begin(), pre.begin() + size, pre.begin() + size);
  // The next write goes right behind the newest kept sample. The index is valid because the new
  // size is strictly larger than the old one.
  _prePos = _preSize;
  _pre = std::move(pre);
  _preSize = size;
}

// The delay is at most one less than the line's size, so a single wrap is enough.
int ReverbEffect::ReadPosition(int line) const {
  int p = _lineWrite[line] - _lineDelay[line];
  return p < 0 ? p + static_cast<int>(_line[line].size()) : p;
}

void ReverbEffect::Settle() {
  // Ends every glide and crossfade by making the old, current and wanted values equal. Line delays
  // must be copied before ReadPosition, which uses them. The dry, wet, early and late gains are
  // not touched here.
  std::copy(std::begin(_wantTuning), std::end(_wantTuning), std::begin(_tuning));
  _gliding = false;
  for (int i = 0; i < 4; ++i) {
    _lineDelay[i] = _wantLineDelay[i];
    _lineRead[i] = _lineFrom[i] = ReadPosition(i);
    _earlyTap[i] = _fromEarlyTap[i] = _wantEarlyTap[i];
  }
  _lineFadeLeft = 0;
  _lateTap = _fromLateTap = _wantLateTap;
  _tapFadeLeft = 0;
}

void ReverbEffect::Process(float* s, int frames, int rate) {
  // Has to come before the pointers and sizes are copied below, since Configure may replace the
  // pre-delay line and resize the others.
  if (_dirty || rate != _rate) Configure(rate);
  // The loop below runs per sample for every voice: all state lives in locals and is written
  // back once per call.
  float* line[4];
  int size[4], wr[4], rd[4], from[4];
  V4 lp, poles, gains, onePole;
  for (int i = 0; i < 4; ++i) {
    line[i] = _line[i].data();
    size[i] = static_cast<int>(_line[i].size());
    wr[i] = _lineWrite[i];
    rd[i] = _lineRead[i];
    from[i] = _lineFrom[i];
    lp[i] = _lineLp[i];
  }
  float* pre = _pre.data();
  const int preSize = _preSize;
  int prePos = _prePos;
  float* ap0 = _ap[0].data();
  float* ap1 = _ap[1].data();
  const int apLen0 = static_cast<int>(_ap[0].size()), apLen1 = static_cast<int>(_ap[1].size());
  int apPos0 = _apPos[0], apPos1 = _apPos[1];
  float apg = 0.0f, hfGain1 = 0.0f, lfGain1 = 0.0f;
  bool shelf = false;
  // Shelf state as one vector: high split L, R, low split L, R.
  V4 shelfCoef;
  // Refreshes the local copies of the tuning; needed after every change to _tuning, or the loop
  // would go on with old values.
  auto loadTuning = [&] {
    for (int i = 0; i < 4; ++i) {
      poles[i] = _tuning[kLinePole + i];
      gains[i] = _tuning[kLineGain + i];
    }
    onePole = V4{1.0f, 1.0f, 1.0f, 1.0f} - poles;
    apg = _tuning[kApGain];
    shelfCoef = V4{_tuning[kHfCoef], _tuning[kHfCoef], _tuning[kLfCoef], _tuning[kLfCoef]};
    hfGain1 = _tuning[kHfGain] - 1.0f;
    lfGain1 = _tuning[kLfGain] - 1.0f;
    shelf = hfGain1 != 0.0f || lfGain1 != 0.0f;
  };
  loadTuning();
  // Reads at prePos + preSize - d never run off either end of the doubled line.
  int tap0, tap1, tap2, tap3, lateTap, from0, from1, from2, from3, fromLate;
  // Turns delays into offsets from the write position in the doubled line, so it must run again
  // whenever a tap moves.
  auto loadTaps = [&] {
    tap0 = preSize - _earlyTap[0], tap1 = preSize - _earlyTap[1], tap2 = preSize - _earlyTap[2];
    tap3 = preSize - _earlyTap[3], lateTap = preSize - _lateTap;
    from0 = preSize - _fromEarlyTap[0], from1 = preSize - _fromEarlyTap[1], from2 = preSize - _fromEarlyTap[2];
    from3 = preSize - _fromEarlyTap[3], fromLate = preSize - _fromLateTap;
  };
  loadTaps();
  const int tapFadeFrames = TapFadeFrames(rate);
  int tapFadeLeft = _tapFadeLeft;
  // The network steps on every second frame, so half the count lasts the same time: 480 frames
  // become 240 steps.
  const int lineFadeFrames = std::max(1, tapFadeFrames / 2);
  int lineFadeLeft = _lineFadeLeft;
  V4 shelfState = {_hfState[0], _hfState[1], _lfState[0], _lfState[1]};
  bool odd = _odd;
  float held = _heldInput;
  float prevL = _prevOut[0], prevR = _prevOut[1], curL = _curOut[0], curR = _curOut[1];

  constexpr int kSub = 32;
  // Share of the remaining distance covered per sub-block; at 48000 Hz it is about 0.065.
  const float glide = 1.0f - std::exp(-static_cast<float>(kSub) / (kGlideSeconds * static_cast<float>(rate)));
  for (int start = 0; start < frames; start += kSub) {
    int n = std::min(kSub, frames - start);
    _dryGain.Step(n, rate);
    _wetGain.Step(n, rate);
    _earlyGain.Step(n, rate);
    _lateGain.Step(n, rate);
    if (_gliding) {
      float worst = 0.0f;
      for (int t = 0; t < kTunings; ++t) {
        _tuning[t] += (_wantTuning[t] - _tuning[t]) * glide;
        // Relative distance still to go; the small constant keeps a target of 0 from dividing by
        // zero.
        worst = std::max(worst, std::fabs(_wantTuning[t] - _tuning[t]) / (std::fabs(_wantTuning[t]) + 1e-3f));
      }
      // Snapping to the exact targets ends the glide and lets the shelf gains reach exactly 1,
      // which is what turns the shelving off.
      if (worst < 1e-5f) {
        std::copy(std::begin(_wantTuning), std::end(_wantTuning), std::begin(_tuning));
        _gliding = false;
      }
      loadTuning();
    }
    // Only one old read position per line is kept, so a further change waits until the running
    // crossfade has ended. The lines are never cleared: the old position keeps playing while the
    // new one comes in.
    if (lineFadeLeft == 0 && !std::equal(_lineDelay, _lineDelay + 4, _wantLineDelay)) {
      for (int l = 0; l < 4; ++l) {
        from[l] = rd[l];
        _lineDelay[l] = _wantLineDelay[l];
        rd[l] = wr[l] - _lineDelay[l];
        if (rd[l] < 0) rd[l] += size[l];
      }
      lineFadeLeft = lineFadeFrames;
    }
    // The early taps and the late tap share one fade counter, so they move together even if only
    // one of them changed.
    if (tapFadeLeft == 0 && (_lateTap != _wantLateTap || !std::equal(_earlyTap, _earlyTap + 4, _wantEarlyTap))) {
      for (int i = 0; i < 4; ++i) {
        _fromEarlyTap[i] = _earlyTap[i];
        _earlyTap[i] = _wantEarlyTap[i];
      }
      _fromLateTap = _lateTap;
      _lateTap = _wantLateTap;
      tapFadeLeft = tapFadeFrames;
      loadTaps();
    }
    const float dry = _dryGain.current(), wet = _wetGain.current();
    const float early = _earlyGain.current(), late = _lateGain.current();
    const bool ramping = _input.active();
    float* p = s + 2 * start;
    for (int i = 0; i < n; ++i) {
      float in = 0.5f * (p[2 * i] + p[2 * i + 1]);
      // Only the feed into the reverb is ramped; the dry signal below is read from the buffer
      // untouched.
      if (ramping) in *= _input.Next();
      pre[prePos] = in;
      // Both copies must be written before the taps are read: a tap with no delay reads this
      // second one.
      pre[prePos + preSize] = in;
      const float* r = pre + prePos;
      float er = 0.0f;
      if (early > 0.0f) er = 0.5f * r[tap0] + 0.35f * r[tap1] + 0.3f * r[tap2] + 0.25f * r[tap3];
      float x0 = r[lateTap];
      if (tapFadeLeft > 0) {
        // Moved taps: from the old read positions to the new ones in a straight line.
        const float k = static_cast<float>(tapFadeLeft) / static_cast<float>(tapFadeFrames);
        if (early > 0.0f) er += k * (0.5f * r[from0] + 0.35f * r[from1] + 0.3f * r[from2] + 0.25f * r[from3] - er);
        x0 += k * (r[fromLate] - x0);
        --tapFadeLeft;
      }
      if (++prePos == preSize) prePos = 0;
      float outL, outR;
      // The network runs on every second frame. The first frame of a pair only stores its input
      // and plays the midpoint of the last two network outputs; the second runs the network on
      // both inputs. For outputs A and B the listener gets A, (A+B)/2, B.
      if (!odd) {
        held = x0;
        odd = true;
        outL = 0.5f * (prevL + curL);
        outR = 0.5f * (prevR + curR);
      } else {
        odd = false;
        float x = 0.7071f * (held + x0);
        // Two allpass diffusers smear the input before it enters the loop.
        float z = ap0[apPos0];
        // The slot read is the one about to be overwritten, so the buffer length is the delay.
        // With a diffusion of 0 the gain is 0 and the stage is a plain delay.
        float v = x + apg * z;
        x = z - apg * v;
        ap0[apPos0] = v;
        if (++apPos0 == apLen0) apPos0 = 0;
        z = ap1[apPos1];
        v = x + apg * z;
        x = z - apg * v;
        ap1[apPos1] = v;
        if (++apPos1 == apLen1) apPos1 = 0;

        // The four lines as one vector: in-loop damping (broadband gain with a one-pole
        // low-pass for the faster HF decay), then an energy-preserving 4x4 Hadamard mix.
        V4 inLines = {line[0][rd[0]], line[1][rd[1]], line[2][rd[2]], line[3][rd[3]]};
        if (lineFadeLeft > 0) {
          const V4 old = {line[0][from[0]], line[1][from[1]], line[2][from[2]], line[3][from[3]]};
          // The weight of the old position falls from 1 in equal steps, and both positions advance
          // together so each keeps its own delay.
          inLines += static_cast<float>(lineFadeLeft) / static_cast<float>(lineFadeFrames) * (old - inLines);
          for (int l = 0; l < 4; ++l)
            if (++from[l] == size[l]) from[l] = 0;
          --lineFadeLeft;
        }
        // Damping sits inside the loop, so its loss adds up with every round trip and highs fade
        // sooner than lows.
        lp = inLines * onePole + lp * poles;
        const V4 y = lp * gains;
        const V4 t = y * kSign + __builtin_shuffle(y, kSwapPairs);  // y0+y1, y0-y1, y2+y3, y2-y3
        // Second pass, across the halves. For y = 1, 2, 3, 4 the first pass gives 3, -1, 7, -1 and
        // this one 5, -1, -2, 0; the sum of squares stays 30, so the mix adds no energy and only
        // the gains decide the decay.
        const V4 f = kHalf * (t * kSignHalves + __builtin_shuffle(t, kSwapHalves));
        // Each line gets the same new input plus its own mix of all four outputs. The write comes
        // after the reads above, which took the older samples.
        line[0][wr[0]] = x + f[0];
        line[1][wr[1]] = x + f[1];
        line[2][wr[2]] = x + f[2];
        line[3][wr[3]] = x + f[3];
        for (int l = 0; l < 4; ++l) {
          if (++wr[l] == size[l]) wr[l] = 0;
          if (++rd[l] == size[l]) rd[l] = 0;
        }

        // Each side takes two different lines, which makes the tail differ between left and right;
        // the early reflections are the same on both.
        float yl = y[0] + y[2], yr = y[1] - y[3];
        if (shelf) {
          // Shelving of the late sound: split off lows and highs with one-pole filters.
          const V4 o = {yl, yr, yl, yr};
          shelfState += shelfCoef * (o - shelfState);
          // The input minus its low-passed copy is the high part. A high gain of 0.1 makes hfGain1
          // -0.9, which takes away nine tenths of it; a gain of 1 changes nothing.
          yl += hfGain1 * (yl - shelfState[0]) + lfGain1 * shelfState[2];
          yr += hfGain1 * (yr - shelfState[1]) + lfGain1 * shelfState[3];
        }
        prevL = curL;
        prevR = curR;
        curL = yl;
        curR = yr;
        // Played one sample late so the sample in between can be the midpoint of its neighbours.
        outL = prevL;
        outR = prevR;
      }
      const float e = early * er;
      p[2 * i] = dry * p[2 * i] + wet * (e + late * outL);
      p[2 * i + 1] = dry * p[2 * i + 1] + wet * (e + late * outR);
    }
  }
  // Decaying filter states would otherwise shrink into denormal numbers, which many processors
  // handle slowly.
  auto flush = [](float v) { return std::fabs(v) < 1e-20f ? 0.0f : v; };
  for (int l = 0; l < 4; ++l) {
    _lineWrite[l] = wr[l];
    _lineRead[l] = rd[l];
    _lineFrom[l] = from[l];
    _lineLp[l] = flush(lp[l]);
  }
  _tapFadeLeft = tapFadeLeft;
  _lineFadeLeft = lineFadeLeft;
  _prePos = prePos;
  _apPos[0] = apPos0;
  _apPos[1] = apPos1;
  _hfState[0] = flush(shelfState[0]);
  _hfState[1] = flush(shelfState[1]);
  _lfState[0] = flush(shelfState[2]);
  _lfState[1] = flush(shelfState[3]);
  _odd = odd;
  _heldInput = held;
  _prevOut[0] = flush(prevL);
  _prevOut[1] = flush(prevR);
  _curOut[0] = flush(curL);
  _curOut[1] = flush(curR);
}

// Write positions can stay where they are, because every buffer is filled with zeros and Settle
// works out the read positions again.
void ReverbEffect::Reset() {
  std::fill(_pre.begin(), _pre.end(), 0.0f);
  for (auto& a : _ap) std::fill(a.begin(), a.end(), 0.0f);
  for (auto& l : _line) std::fill(l.begin(), l.end(), 0.0f);
  for (int l = 0; l < 4; ++l) _lineLp[l] = 0;
  for (int ch = 0; ch < 2; ++ch) _hfState[ch] = _lfState[ch] = _prevOut[ch] = _curOut[ch] = 0;
  _odd = false;
  _heldInput = 0;
  _input.Finish();
  // A clean start takes the current parameters at once instead of gliding to them.
  if (_rate) {
    // Pending settings are turned into wanted values first, so that Settle adopts the newest ones.
    // Before the first Process there is no rate and no buffer, and Configure settles by itself
    // later.
    if (_dirty) Configure(_rate);
    Settle();
  }
  _dryGain.Jump();
  _wetGain.Jump();
  _earlyGain.Jump();
  _lateGain.Jump();
}

float ReverbEffect::TailSeconds() const {
  // Both pre-delays, a margin of 50 ms and 1.7 times the longer of the two decays: delays of 0.02
  // and 0.03 s with a decay of 4 s and a ratio of 0.5 give 6.9 s.
  return _p.reflectionsDelay + _p.reverbDelay + 0.05f + 1.7f * _p.decayTime * std::max(1.0f, _p.decayHFRatio);
}
