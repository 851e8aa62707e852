/*
 * Connects scene components to the mixer's voices: each source owns a voice, writes range-checked
 * settings into it and refreshes its position and effect chain. Live sources sit in a static list,
 * which RunAudioFrame() walks before the mix and ForgetEffect() walks when a filter dies. The
 * chain holds raw pointers to stages owned by filter components, so it is rebuilt at each sync and
 * must be purged before a stage is destroyed.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/AudioFilter.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

CO_ENUM_NAMES(AudioRolloffMode, {AudioRolloffMode::Logarithmic, "Logarithmic"}, {AudioRolloffMode::Linear, "Linear"});

CO_REGISTER(AudioSource, Behaviour) {}

namespace {
std::vector<AudioSource*>& Sources() {
  static std::vector<AudioSource*> s;
  return s;
}

// Comparisons with NaN are false, so std::clamp could let it through; the fallback catches it. A
// pitch of NaN becomes 1, a pitch of 5 becomes 3.
float Clamp(float v, float lo, float hi, float fallback) { return std::isnan(v) ? fallback : std::clamp(v, lo, hi); }
AudioPoint ToPoint(const Vector3& v) { return AudioPoint{v.x, v.y, v.z}; }
}  // namespace

AudioSource::AudioSource() { Sources().push_back(this); }
AudioSource::~AudioSource() { std::erase(Sources(), this); }

void AudioSource::Play() {
  // A disabled source or one on an inactive object stays silent, as the engine's sources do.
  if (!isActiveAndEnabled()) return;
  // Syncing first starts the voice at the object's present position and with its present filters,
  // not those of the last audio frame.
  SyncToMixer();
  _voice.Play();
}

void AudioSource::OnEnable() {
  // Nothing here remembers an earlier start, so each enable plays the clip again.
  if (_playOnAwake && clip()) Play();
}

void AudioSource::OnDisable() { _voice.Stop(); }

void AudioSource::SetPitch(float v) { _voice.pitch = Clamp(v, -3.0f, 3.0f, 1.0f); }
void AudioSource::SetVolume(float v) { _voice.volume = Clamp(v, 0.0f, 1.0f, 1.0f); }
void AudioSource::SetSpatialBlend(float v) { _voice.spatialBlend = Clamp(v, 0.0f, 1.0f, 0.0f); }
void AudioSource::SetPanStereo(float v) { _voice.panStereo = Clamp(v, -1.0f, 1.0f, 0.0f); }
void AudioSource::SetSpread(float v) { _voice.spread = Clamp(v, 0.0f, 360.0f, 0.0f); }
void AudioSource::SetPriority(int v) { _priority = std::clamp(v, 0, 256); }
void AudioSource::SetReverbZoneMix(float v) { _reverbZoneMix = Clamp(v, 0.0f, 1.1f, 1.0f); }
void AudioSource::SetDopplerLevel(float v) { _dopplerLevel = Clamp(v, 0.0f, 5.0f, 1.0f); }
void AudioSource::SetMinDistance(float v) { _voice.minDistance = Clamp(v, 0.0f, 1e9f, 1.0f); }
void AudioSource::SetMaxDistance(float v) { _voice.maxDistance = Clamp(v, 0.0f, 1e9f, 500.0f); }

void AudioSource::Fields(FieldVisitor& v) {
  Behaviour::Fields(v);
  v.Property("clip", clip(), [this](AudioClip* c) { SetClip(c); });
  v.Property("loop", loop(), [this](bool on) { SetLoop(on); });
  v.Property("pitch", pitch(), [this](float x) { SetPitch(x); });
  v.Property("volume", volume(), [this](float x) { SetVolume(x); });
  v.Property("spatialBlend", spatialBlend(), [this](float x) { SetSpatialBlend(x); });
  v.Property("panStereo", panStereo(), [this](float x) { SetPanStereo(x); });
  v.Property("spread", spread(), [this](float x) { SetSpread(x); });
  v.Property("priority", priority(), [this](int x) { SetPriority(x); });
  v.Property("reverbZoneMix", reverbZoneMix(), [this](float x) { SetReverbZoneMix(x); });
  v.Property("dopplerLevel", dopplerLevel(), [this](float x) { SetDopplerLevel(x); });
  v.Property("rolloffMode", rolloffMode(), [this](AudioRolloffMode m) { SetRolloffMode(m); });
  v.Property("minDistance", minDistance(), [this](float x) { SetMinDistance(x); });
  v.Property("maxDistance", maxDistance(), [this](float x) { SetMaxDistance(x); });
  v.Property("outputAudioMixerGroup", outputAudioMixerGroup(),
             [this](AudioMixerGroup* g) { SetOutputAudioMixerGroup(g); });
  v.Property("mute", mute(), [this](bool on) { SetMute(on); });
  v.Property("bypassEffects", bypassEffects(), [this](bool on) { SetBypassEffects(on); });
  v.Property("bypassListenerEffects", bypassListenerEffects(), [this](bool on) { SetBypassListenerEffects(on); });
  v.Property("bypassReverbZones", bypassReverbZones(), [this](bool on) { SetBypassReverbZones(on); });
  v.Property("playOnAwake", playOnAwake(), [this](bool on) { SetPlayOnAwake(on); });
}

void AudioSource::SyncToMixer() {
  GameObject* go = gameObject();
  if (!go) return;
  _voice.position = ToPoint(transform()->position());
  // Cleared before the test for the first source, so a source that is no longer first drops the
  // stages it held.
  _voice.effects.clear();
  // Filter stages keep state, so only the first source on an object runs them.
  if (go->GetComponent<AudioSource>() != this) return;
  for (auto& c : go->Components()) {
    auto* f = dynamic_cast<AudioFilter*>(c.get());
    if (!f || !f->IsAlive() || !f->enabled()) continue;
    // Effect() also copies the component's current fields into its stage, which is how edits to a
    // filter become audible; a null result adds nothing.
    if (AudioEffect* e = f->Effect()) _voice.effects.push_back(e);
  }
}

void AudioSource::ForgetEffect(const AudioEffect* effect) {
  // Disabled and stopped sources are included, because their voices may still hold the pointer
  // from an earlier sync.
  for (AudioSource* s : Sources()) s->_voice.ForgetEffect(effect);
}

void AudioSource::RunAudioFrame() {
  if (AudioListener* l = AudioListener::Current())
    AudioSystem::SetListener(ToPoint(l->transform()->position()), ToPoint(l->transform()->right()));
  // This must come before Update(), which may render at once from whatever positions and chains
  // the voices hold.
  for (AudioSource* s : Sources())
    if (s->IsAlive()) s->SyncToMixer();
  // Unscaled time keeps the amount of audio mixed in step with real time when game time is slowed.
  AudioSystem::Update(Time::unscaledDeltaTime());
}
