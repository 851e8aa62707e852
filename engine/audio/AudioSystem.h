#pragma once
#include <vector>

#include "engine/audio/dsp/AudioVoice.h"

class AudioMixer;

// The software mixer's front: owns the default mixer, renders every voice into its group and
// every mixer into the output, and hands the result to the sound device or to memory.
// Everything runs on the main thread: the frame loop calls Update once per frame.
struct AudioSystem {
  static constexpr int kSampleRate = 48000;
  static constexpr int kChannels = 2;
  static constexpr int kBlockFrames = 256;

  // Opens the sound device unless `headless`. Without a device the mix still runs and can be
  // captured; not having a sound card is normal and never an error.
  static void Start(bool headless);
  static void Shutdown();
  static bool HasDevice();

  // Renders the audio for `unscaledDeltaTime` seconds of real time.
  static void Update(double unscaledDeltaTime);
  // Renders `frames` frames now (to the device when open, and to memory when capturing).
  static void Render(int frames);

  // In-memory output: interleaved stereo floats of every frame rendered while capturing.
  static void SetCapture(bool on);
  static const std::vector<float>& Captured();
  static void ClearCaptured();

  // The game's mixer (Master, Music, SFX), made on first use.
  static AudioMixer& DefaultMixer();
  // Back to a fresh default mixer, no capture, no pending time; voices stay registered.
  static void ResetState();

  static void SetListener(const AudioPoint& position, const AudioPoint& right);
  static AudioPoint listenerPosition();

  // Bookkeeping used by voices.
  static void RegisterVoice(AudioVoice* voice);
  static void UnregisterVoice(AudioVoice* voice);
  // Mixers mixed beside the default one (their Master summed into the output); a destroyed one
  // drops out by itself, and voices routed to a mixer that is not mixed play through the default.
  static void AddMixer(AudioMixer& mixer);
  static void RemoveMixer(AudioMixer& mixer);
  static size_t VoiceCount();
  // A stage is about to be destroyed: every voice unlists it, and one still sounding fades a copy out.
  static void ReleaseEffect(const AudioEffect* effect);
};
