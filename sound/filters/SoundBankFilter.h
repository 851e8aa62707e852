#pragma once

class EffectSoundInstance;
class AnimationCurve;
class FieldVisitor;

// One of the ten per-bank sound shapers. A filter object belongs to its bank and serves every
// instance playing from that bank at the same time; only enabled filters reach an instance.
class SoundBankFilter {
 public:
  virtual ~SoundBankFilter() = default;

  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool enabled) { _isEnabled = enabled; }

  virtual void OnAdded(EffectSoundInstance* sound);
  virtual void OnRemoved(EffectSoundInstance* sound);
  virtual void Update(float deltaTime);
  // Back to the kind's defaults.
  virtual void Reset();
  // `time` and `clipLength` are seconds at the sound's current pitch.
  virtual float GetVolumeMultiplier(float time, float clipLength);
  virtual float GetPitchMultiplier(float time, float clipLength);

  virtual void Fields(FieldVisitor& v);

 protected:
  SoundBankFilter() = default;
  explicit SoundBankFilter(bool enabled) : _isEnabled(enabled) {}
  // The fades' volume: `startVolume` before `fadeStart`, `endVolume` after the fade, and the curve
  // between them.
  static float FadeVolume(float time, float fadeStart, float duration, float startVolume, float endVolume,
                          const AnimationCurve& curve);

 private:
  bool _isEnabled = false;
};
