/*
 * Plays one clip through a chain of effect stages and adds the result to a stereo bus. Play, Stop
 * and Pause change the state and, where sound is going out, mark a fade that the next Render
 * carries out. Render brings the chain up to date, reads the clip, runs the stages and applies
 * volume, distance and pan. _primed is set by a rendered block and tells the other methods that a
 * change needs a fade; _fading marks one block that replays the old playhead down to silence.
 */
#include "engine/audio/dsp/AudioVoice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"

AudioVoice::AudioVoice() { AudioSystem::RegisterVoice(this); }
AudioVoice::~AudioVoice() { AudioSystem::UnregisterVoice(this); }

void AudioVoice::SetClip(AudioClip* clip) {
  if (clip == _clip.get() && clip) return;
  if (_state != State::Stopped) Stop();
  _clip = clip;
  _position = 0.0;
}

// Play right after Stop keeps the pending fade: the next block still ends the old sound, and the
// new one starts in the block after it.
void AudioVoice::Play() {
  AudioClip* c = _clip.get();
  if (!c) return;
  if (_state == State::Playing) {
    // A restart fades the old playhead out over one block; the new one then ramps in.
    if (_primed) {
      _fading = true;
      _fadePosition = _position;
      _fadeAdvances = false;
    }
    _position = 0.0;
  } else if (_state == State::Paused) {
    // Resuming before the pause fade was rendered cancels it, and the sound goes on unbroken.
    _fading = false;
  }
  // Backward playback from the start begins at the end instead. The small offset keeps the
  // playhead inside the clip, since Read treats a position equal to the length as past the end:
  // 1000 samples give 999.999.
  if (pitch < 0.0f && _position <= 0.0) _position = std::max(0.0, c->samples() - 1e-3);
  _state = State::Playing;
}

void AudioVoice::Stop() {
  if (_state == State::Stopped) return;
  // A stop while sound is going out gets one block of fade instead of a click; the stages'
  // ringing is cut with it.
  if (_state == State::Playing && _primed) {
    _fading = true;
    _fadePosition = _position;
    // Tells Render to reset the stages and clear _primed after the fade block. Pause and a restart
    // leave it false, so the stages keep their memory and the gains climb from zero afterwards.
    _fadeAdvances = true;
  }
  _state = State::Stopped;
  _position = 0.0;
  _tail = 0.0f;
  if (!_fading) ResetStages();
}

void AudioVoice::Pause() {
  if (_state != State::Playing) return;
  if (_primed) {
    _fading = true;
    // The fade plays from a copy and _position stays put, so resuming repeats that block while the
    // gain rises.
    _fadePosition = _position;
    _fadeAdvances = false;
  }
  _state = State::Paused;
}

void AudioVoice::UnPause() {
  if (_state == State::Paused) _state = State::Playing;
}

// A clip that ran out leaves the voice stopped but audible until its tail has been counted down.
bool AudioVoice::IsAudible() const { return (_state == State::Playing && _clip) || _fading || _tail > 0.0f; }

float AudioVoice::time() const {
  AudioClip* c = _clip.get();
  return c ? static_cast<float>(_position / c->frequency()) : 0.0f;
}

void AudioVoice::SetTime(float seconds) {
  AudioClip* c = _clip.get();
  // NaN has to be refused here because clamp would let it through. Infinities are held to the
  // clip's ends.
  if (!c || std::isnan(seconds)) return;
  _position = std::clamp(static_cast<double>(seconds) * c->frequency(), 0.0, static_cast<double>(c->samples()));
}

int AudioVoice::timeSamples() const { return static_cast<int>(_position); }

void AudioVoice::SetTimeSamples(int samples) {
  AudioClip* c = _clip.get();
  if (!c) return;
  _position = std::clamp(samples, 0, c->samples());
}

// Linear falls evenly: with 10 and 50 as limits, a distance of 30 gives 0.5. Other modes fall as
// minDistance over distance and hold beyond maxDistance: with 1 and 500, a distance of 4 gives
// 0.25, and the gain stays at 0.002 past 500.
float AudioVoice::DistanceGain(float d) const {
  float lo = std::max(0.0f, minDistance), hi = std::max(0.0f, maxDistance);
  if (!(d > lo)) return 1.0f;
  if (rolloffMode == AudioRolloffMode::Linear) {
    if (hi <= lo) return 0.0f;
    return std::clamp((hi - d) / (hi - lo), 0.0f, 1.0f);
  }
  if (lo <= 0.0f) return 0.0f;
  return lo / std::min(d, std::max(hi, lo));
}

namespace {
// A stage joining or leaving a sounding voice is crossfaded over this long.
constexpr float kStageFadeSeconds = 0.005f;
}  // namespace

// Drops the effect at once, with no fade and without calling it.
void AudioVoice::ForgetEffect(const AudioEffect* effect) {
  std::erase(effects, effect);
  std::erase_if(_stages, [&](const Stage& st) { return st.effect == effect; });
}

// For an effect about to go away while the voice sounds on: its stage switches to a copy owned by
// the voice, which then fades out. The effect must still be alive here, as it is asked to clone
// itself.
void AudioVoice::ReleaseEffect(const AudioEffect* effect) {
  std::erase(effects, effect);
  // Only a voice that will go on sounding needs the copy; a stopped or pausing one drops it.
  const bool sounding = _primed && !_fading && IsAudible();
  for (auto it = _stages.begin(); it != _stages.end();) {
    if (it->effect != effect) {
      ++it;
      continue;
    }
    std::unique_ptr<AudioEffect> copy = sounding && it->mix > 0.0f ? effect->Clone() : nullptr;
    if (!copy) {
      it = _stages.erase(it);
      continue;
    }
    it->owned = std::move(copy);
    it->effect = it->owned.get();
    // SyncStages keeps an unlisted stage in its place, and RunStages lowers its mix and removes it
    // at zero.
    it->wanted = false;
    ++it;
  }
}

void AudioVoice::ResetStages() {
  std::erase_if(_stages, [](const Stage& st) { return !st.wanted; });
  for (Stage& st : _stages) {
    st.effect->Reset();
    st.mix = 1.0f;
  }
}

// Matches the running stages to `effects` and bypassEffects. While sound is going out, added
// stages start at zero mix and removed ones are only marked as unwanted, leaving the crossfade to
// RunStages.
void AudioVoice::SyncStages() {
  const bool sounding = _primed;
  auto listed = [&](const AudioEffect* e) {
    return e && !bypassEffects && std::find(effects.begin(), effects.end(), e) != effects.end();
  };
  // Most blocks: the running chain is exactly the listed one.
  size_t k = 0;
  // Walks both lists in step, skipping stages already on their way out. A listed effect that is
  // fading out counts as a difference, so the rebuild below can take it back.
  bool same = true;
  if (!bypassEffects)
    for (AudioEffect* e : effects) {
      if (!e) continue;
      while (k < _stages.size() && !_stages[k].wanted) ++k;
      if (k == _stages.size() || _stages[k].effect != e) {
        same = false;
        break;
      }
      ++k;
    }
  // Wanted stages left over were removed from the list, which also calls for a rebuild.
  for (; same && k < _stages.size(); ++k) same = !_stages[k].wanted;

  if (!same) {
    // Listed stages in listed order; stages on their way out stay where they were.
    std::vector<Stage> next;
    next.reserve(effects.size() + _stages.size());
    size_t j = 0;
    for (AudioEffect* e : effects) {
      if (!e || bypassEffects) continue;
      auto it = std::find_if(_stages.begin(), _stages.end(), [&](const Stage& st) { return st.effect == e; });
      if (it == _stages.end()) {
        // A stage joining starts clean; into a sounding voice it is told so and fades in.
        e->Reset();
        Stage st;
        st.effect = e;
        st.mix = sounding ? 0.0f : 1.0f;
        st.joining = sounding;
        next.push_back(std::move(st));
        continue;
      }
      const size_t at = static_cast<size_t>(it - _stages.begin());
      // Puts unlisted stages back ahead of the kept stage they preceded. Running A, B, C with A, C
      // listed gives A, B, C again, with B marked as leaving.
      for (; j < at; ++j)
        if (_stages[j].effect && !listed(_stages[j].effect)) {
          _stages[j].wanted = false;
          next.push_back(std::move(_stages[j]));
          _stages[j].effect = nullptr;
        }
      // A stage caught while fading out turns round from its present mix and is not reset.
      it->wanted = true;
      next.push_back(std::move(*it));
      // Null marks the slot as taken; the searches and loops here pass over it.
      it->effect = nullptr;
      // After a reorder the stage may lie before j, which must not move back.
      j = std::max(j, at + 1);
    }
    for (; j < _stages.size(); ++j)
      if (_stages[j].effect && !listed(_stages[j].effect)) {
        _stages[j].wanted = false;
        next.push_back(std::move(_stages[j]));
      }
    _stages = std::move(next);
  }
  if (!sounding) {
    // Nothing is heard yet: the chain simply is what is listed.
    std::erase_if(_stages, [](const Stage& st) { return !st.wanted; });
    for (Stage& st : _stages) {
      st.mix = 1.0f;
      st.joining = false;
    }
  }
}

// Runs the chain in place, each stage on the output of the one before. Stages fully in take the
// short path; the others are crossfaded with their own input, so a mix of zero equals a bypass.
void AudioVoice::RunStages(float* s, int frames, int sampleRate) {
  // Static, like the buffer in Render: the voices share one scratch, so two of them cannot render
  // at the same time.
  static std::vector<float> wet;
  // 5 ms at 48 kHz is 240 frames, so the mix moves by 1/240 per frame. It is stored between
  // blocks, so the fade may span several.
  const int fadeFrames = std::max(1, static_cast<int>(kStageFadeSeconds * static_cast<float>(sampleRate)));
  const float step = 1.0f / static_cast<float>(fadeFrames);
  bool finished = false;
  for (Stage& st : _stages) {
    if (st.wanted && st.mix == 1.0f) {
      st.effect->Process(s, frames, sampleRate);
      continue;
    }
    if (st.joining) {
      st.effect->Join(s, fadeFrames);
      st.joining = false;
    }
    // The stage hears the whole input while its share moves, so it is warm when fully in.
    wet.assign(s, s + 2 * static_cast<size_t>(frames));
    st.effect->Process(wet.data(), frames, sampleRate);
    const float delta = st.wanted ? step : -step;
    float g = st.mix;
    for (int i = 0; i < frames; ++i) {
      g = std::clamp(g + delta, 0.0f, 1.0f);
      s[2 * i] += g * (wet[2 * i] - s[2 * i]);
      s[2 * i + 1] += g * (wet[2 * i + 1] - s[2 * i + 1]);
    }
    st.mix = g;
    finished = finished || (!st.wanted && g == 0.0f);
  }
  // Erased only after the loop, which is still walking the vector.
  if (finished) std::erase_if(_stages, [](const Stage& st) { return !st.wanted && st.mix == 0.0f; });
}

// Fills `out` with interpolated stereo and moves `pos`. When the clip runs out it sets `ended` and
// returns, leaving the remaining frames as they were; Render has zeroed them beforehand.
bool AudioVoice::Read(float* out, int frames, double& pos, int sampleRate, bool& ended) {
  AudioClip* c = _clip.get();
  if (!c) {
    ended = true;
    return false;
  }
  const float* d = c->data().data();
  const int n = c->samples();
  const int ch = c->channels();
  const double len = n;
  // Clip samples per output frame: a 44100 Hz clip at pitch 1 on a 48000 Hz mixer steps by
  // 0.91875. Negative steps play backwards.
  const double step = std::clamp(static_cast<double>(pitch), -3.0, 3.0) * c->frequency() / sampleRate;
  int i = 0;
  while (i < frames) {
    // Fast run: as many frames as surely stay inside the clip, with no end or wrap tests.
    if (step > 0.0 && pos >= 0.0) {
      // Each frame also reads the sample after its position, hence len - 1. With 1000 samples,
      // position 990 and step 1, floor(9) - 1 = 8 frames run here and the slower path does the
      // rest. The minimum is taken in double, so a huge quotient from a tiny step is never cast to
      // int.
      int safe = static_cast<int>(std::min<double>(frames - i, std::floor((len - 1.0 - pos) / step) - 1.0));
      if (safe > 0) {
        float* o = out + 2 * i;
        if (ch == 1) {
          for (int k = 0; k < safe; ++k) {
            int i0 = static_cast<int>(pos);
            float fr = static_cast<float>(pos - i0);
            float a = d[i0], b = d[i0 + 1];
            o[2 * k] = o[2 * k + 1] = a + (b - a) * fr;
            pos += step;
          }
        } else {
          for (int k = 0; k < safe; ++k) {
            int i0 = static_cast<int>(pos);
            float fr = static_cast<float>(pos - i0);
            const float* f0 = d + static_cast<size_t>(i0) * ch;
            const float* f1 = f0 + ch;
            o[2 * k] = f0[0] + (f1[0] - f0[0]) * fr;
            o[2 * k + 1] = f0[1] + (f1[1] - f0[1]) * fr;
            pos += step;
          }
        }
        i += safe;
        continue;
      }
    }
    if (pos >= len || pos < 0.0) {
      ended = true;
      return false;
    }
    int i0 = static_cast<int>(pos);
    float fr = static_cast<float>(pos - i0);
    int i1 = i0 + 1;
    // The last sample blends into the first when looping, otherwise into silence.
    if (i1 >= n) i1 = loop ? 0 : -1;
    float l0 = d[static_cast<size_t>(i0) * ch];
    float r0 = ch > 1 ? d[static_cast<size_t>(i0) * ch + 1] : l0;
    float l1 = 0.0f, r1 = 0.0f;
    if (i1 >= 0) {
      l1 = d[static_cast<size_t>(i1) * ch];
      r1 = ch > 1 ? d[static_cast<size_t>(i1) * ch + 1] : l1;
    }
    out[2 * i] = l0 + (l1 - l0) * fr;
    out[2 * i + 1] = r0 + (r1 - r0) * fr;
    pos += step;
    if (loop) {
      if (pos >= len) pos = std::fmod(pos, len);
      if (pos < 0.0) pos = len + std::fmod(pos, len);
      // Adding a tiny negative remainder to len can round to len itself, which is outside the
      // clip.
      if (pos >= len) pos = 0.0;
    }
    ++i;
  }
  return true;
}

void AudioVoice::Render(float* bus, int frames, int sampleRate, const AudioPoint& listener, const AudioPoint& right) {
  if (!IsAudible()) return;
  SyncStages();
  static std::vector<float> buffer;
  buffer.assign(static_cast<size_t>(frames) * 2, 0.0f);
  float* s = buffer.data();

  bool fading = _fading;
  if (fading) {
    // The fade block plays the old playhead; a pending (re)start begins with the next block.
    bool ended = false;
    // A copy, so that the fade does not move the real playhead.
    double p = _fadePosition;
    Read(s, frames, p, sampleRate, ended);
  } else if (_state == State::Playing && _clip) {
    bool ended = false;
    Read(s, frames, _position, sampleRate, ended);
    if (ended) {
      _state = State::Stopped;
      _position = 0.0;
      float tail = 0.0f;
      // The longest single tail is used, not the sum. From the next block on, the stages are fed
      // silence while it counts down.
      for (const Stage& st : _stages) tail = std::max(tail, st.effect->TailSeconds());
      _tail = tail;
    }
  } else {
    _tail -= static_cast<float>(frames) / static_cast<float>(sampleRate);
  }

  RunStages(s, frames, sampleRate);

  float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
  float dx = position.x - listener.x, dy = position.y - listener.y, dz = position.z - listener.z;
  float dist = std::sqrt(dx * dx + dy * dy + dz * dz);
  // The blend moves between no attenuation and the full distance gain: a distance gain of 0.2 at
  // blend 0.5 gives 0.6.
  float distanceGain = 1.0f + (DistanceGain(dist) - 1.0f) * blend;
  float placedPan = 0.0f;
  // The share of the direction that points to the listener's right, from -1 to 1 when `right` has
  // unit length. A source at the listener's own position has no direction and stays centred.
  if (dist > 1e-6f) placedPan = (dx * right.x + dy * right.y + dz * right.z) / dist;
  // A spread of 90 halves the placement and 180 centres it.
  placedPan *= 1.0f - std::clamp(spread / 180.0f, 0.0f, 1.0f);
  float pan = std::clamp(panStereo, -1.0f, 1.0f) * (1.0f - blend) + placedPan * blend;
  float v = (mute || fading) ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * distanceGain;
  // Pan only lowers the opposite side: 0.25 gives 0.75 on the left and 1 on the right.
  float targetL = v * (pan > 0.0f ? 1.0f - pan : 1.0f);
  float targetR = v * (pan < 0.0f ? 1.0f + pan : 1.0f);
  // The first block starts at its target gain, as there is no earlier level to move from and a
  // ramp would soften the attack.
  if (!_primed) {
    _gainL = targetL;
    _gainR = targetR;
    _primed = true;
  }
  // Gains move linearly across the block, so volume and position changes never step.
  float stepL = (targetL - _gainL) / static_cast<float>(frames);
  float stepR = (targetR - _gainR) / static_cast<float>(frames);
  for (int i = 0; i < frames; ++i) {
    // i + 1 makes the last frame land on the target, where the next block carries on.
    float gl = _gainL + stepL * static_cast<float>(i + 1);
    float gr = _gainR + stepR * static_cast<float>(i + 1);
    bus[2 * i] += s[2 * i] * gl;
    bus[2 * i + 1] += s[2 * i + 1] * gr;
  }
  _gainL = targetL;
  _gainR = targetR;

  if (fading) {
    _fading = false;
    if (_fadeAdvances) {
      ResetStages();
      _primed = false;
    }
  } else if (_state != State::Playing && _tail <= 0.0f) {
    _tail = 0.0f;
    ResetStages();
    _primed = false;
  }
}
