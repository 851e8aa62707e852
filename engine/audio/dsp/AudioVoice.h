#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/dsp/AudioEffect.h"
#include "engine/base/Ref.h"

// A point in world space, as the mixer sees it.
struct AudioPoint {
  float x = 0.0f, y = 0.0f, z = 0.0f;
};

enum class AudioRolloffMode { Logarithmic, Linear };

// One playing sound in the software mixer: the clip's playhead, its settings and the chain of
// stages it runs through. Registers itself with the audio system for its lifetime; the mixer
// renders every registered voice in creation order.
class AudioVoice {
 public:
  AudioVoice();
  ~AudioVoice();
  AudioVoice(const AudioVoice&) = delete;
  AudioVoice& operator=(const AudioVoice&) = delete;

  // Changing the clip stops the voice and rewinds it.
  void SetClip(AudioClip* clip);
  AudioClip* clip() const { return _clip.get(); }

  // Starts from the current position; restarts from 0 when already playing.
  void Play();
  // Stops and rewinds; delay-line tails are cut (after a short fade).
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const { return _state == State::Playing && _clip; }
  bool isPaused() const { return _state == State::Paused; }
  // Still producing sound (playing, or its stages ringing out after the clip ended).
  bool IsAudible() const;

  // Seconds into the clip; set values are held to the clip.
  float time() const;
  void SetTime(float seconds);
  int timeSamples() const;
  void SetTimeSamples(int samples);

  // Plain settings, read at every render.
  float volume = 1.0f;        // 0..1
  float pitch = 1.0f;         // -3..3; negative plays backwards
  float spatialBlend = 0.0f;  // 0 = 2D, 1 = fully placed by position
  float panStereo = 0.0f;     // -1 left .. 1 right, for the 2D part
  float spread = 0.0f;        // degrees; widens a placed sound towards the centre
  float minDistance = 1.0f;
  float maxDistance = 500.0f;
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
  bool loop = false;
  bool mute = false;
  bool bypassEffects = false;
  AudioPoint position;
  Ref<AudioMixerGroup> output;  // absent: the default mixer's Master
  // Stages in order; the owner keeps them alive while they are listed. A stage that joins or
  // leaves while the voice is sounding is crossfaded in or out over a few milliseconds.
  std::vector<AudioEffect*> effects;

  // Drops a stage that is going away, at once.
  void ForgetEffect(const AudioEffect* effect);
  // Unlists a stage that is about to be destroyed; while the voice plays, a copy of it fades out.
  void ReleaseEffect(const AudioEffect* effect);

  // Gain from distance for the current settings (before volume and blend).
  float DistanceGain(float distance) const;

  // Mixes `frames` (at most the system block) into `bus`. Used by the audio system.
  void Render(float* bus, int frames, int sampleRate, const AudioPoint& listener, const AudioPoint& listenerRight);

 private:
  enum class State { Stopped, Playing, Paused };
  // Reads the clip into `out` from `pos`, advancing it; returns false when a one-shot ran out.
  bool Read(float* out, int frames, double& pos, int sampleRate, bool& ended);
  void ResetStages();
  // Brings the running chain in line with `effects` (and bypassEffects) before a block.
  void SyncStages();
  void RunStages(float* stereo, int frames, int sampleRate);
  struct Stage {
    AudioEffect* effect = nullptr;
    std::unique_ptr<AudioEffect> owned;  // a copy outliving its component while it fades out
    float mix = 1.0f;                    // share of the stage's output against its input
    bool wanted = true;                  // listed: fading towards 1, otherwise towards 0
    bool joining = false;                // joined a sounding voice; told so before its first block
  };
  std::vector<Stage> _stages;
  Ref<AudioClip> _clip;
  State _state = State::Stopped;
  double _position = 0.0;  // clip frames
  float _tail = 0.0f;      // seconds of ringing left
  bool _fading = false;    // one more block fading to silence
  double _fadePosition = 0.0;
  bool _fadeAdvances = false;
  float _gainL = 0.0f, _gainR = 0.0f;
  bool _primed = false;
};
