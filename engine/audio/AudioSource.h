#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/dsp/AudioVoice.h"
#include "engine/scene/Behaviour.h"

// Plays a clip from its object's position through the enabled filter components on the same
// object (in component order), then distance attenuation, into its mixer group.
// Settings reach the mixer once per frame, in the frame loop's audio phase.
class AudioSource : public Behaviour {
  CO_OBJECT(AudioSource, Behaviour)
 public:
  AudioSource();
  ~AudioSource() override;

  // Every setting through its setter; the clip by asset path, the output by the game mixer's
  // group name.
  void Fields(FieldVisitor& v) override;

  AudioClip* clip() const { return _voice.clip(); }
  void SetClip(AudioClip* clip) { _voice.SetClip(clip); }

  void Play();
  void Stop() { _voice.Stop(); }
  void Pause() { _voice.Pause(); }
  void UnPause() { _voice.UnPause(); }
  bool isPlaying() const { return _voice.isPlaying(); }

  bool loop() const { return _voice.loop; }
  void SetLoop(bool v) { _voice.loop = v; }
  // Seconds into the clip.
  float time() const { return _voice.time(); }
  void SetTime(float seconds) { _voice.SetTime(seconds); }
  int timeSamples() const { return _voice.timeSamples(); }
  void SetTimeSamples(int samples) { _voice.SetTimeSamples(samples); }

  float pitch() const { return _voice.pitch; }
  void SetPitch(float v);
  float volume() const { return _voice.volume; }
  void SetVolume(float v);
  float spatialBlend() const { return _voice.spatialBlend; }
  void SetSpatialBlend(float v);
  float panStereo() const { return _voice.panStereo; }
  void SetPanStereo(float v);
  float spread() const { return _voice.spread; }
  void SetSpread(float v);
  int priority() const { return _priority; }
  void SetPriority(int v);
  float reverbZoneMix() const { return _reverbZoneMix; }
  void SetReverbZoneMix(float v);
  float dopplerLevel() const { return _dopplerLevel; }
  void SetDopplerLevel(float v);

  AudioRolloffMode rolloffMode() const { return _voice.rolloffMode; }
  void SetRolloffMode(AudioRolloffMode m) { _voice.rolloffMode = m; }
  float minDistance() const { return _voice.minDistance; }
  void SetMinDistance(float v);
  float maxDistance() const { return _voice.maxDistance; }
  void SetMaxDistance(float v);

  AudioMixerGroup* outputAudioMixerGroup() const { return _voice.output.get(); }
  void SetOutputAudioMixerGroup(AudioMixerGroup* group) { _voice.output = group; }

  bool mute() const { return _voice.mute; }
  void SetMute(bool v) { _voice.mute = v; }
  bool bypassEffects() const { return _voice.bypassEffects; }
  void SetBypassEffects(bool v) { _voice.bypassEffects = v; }
  bool bypassListenerEffects() const { return _bypassListenerEffects; }
  void SetBypassListenerEffects(bool v) { _bypassListenerEffects = v; }
  bool bypassReverbZones() const { return _bypassReverbZones; }
  void SetBypassReverbZones(bool v) { _bypassReverbZones = v; }
  bool playOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool v) { _playOnAwake = v; }

  // Pushes position and the filter chain to the mixer; the audio phase calls it for every source.
  void SyncToMixer();
  // The audio phase of one frame: listener, sources, then the mix for the frame's real time.
  static void RunAudioFrame();
  // Removes a stage from every source's chain (a filter component is going away).
  static void ForgetEffect(const AudioEffect* effect);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  AudioVoice _voice;
  int _priority = 128;
  float _reverbZoneMix = 1.0f;
  float _dopplerLevel = 1.0f;
  bool _bypassListenerEffects = false;
  bool _bypassReverbZones = false;
  bool _playOnAwake = true;
};
