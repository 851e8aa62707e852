/*
 * Plays all layers of a blend bank at once and steers their volumes from one parameter. AddLayer
 * fetches and registers the children without starting them; UpdateSound starts them and passes
 * down fresh multipliers on each playing update. Children and their layer data sit in two lists
 * that share an index.
 */
#include "sound/BlendSoundInstance.h"

#include <cstdio>

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "sound/EffectSoundInstance.h"

CO_REGISTER(BlendSoundInstance, MultiSoundInstance) {}

BlendSoundInstance* BlendSoundInstance::SetBlendParameter(float value) {
  _blendParameter = Mathf::Clamp01(value);
  return this;
}

std::vector<SoundInstance*> BlendSoundInstance::Layers() const {
  std::vector<SoundInstance*> out;
  for (const auto& h : _layerSounds) out.push_back(h.get());
  return out;
}

BlendSoundInstance* BlendSoundInstance::AddLayer(const LayerData& layerData) {
  SoundInstance* sound = layerData.Sound.Fetch(_soundPool);
  // A nested grouped bank with nothing to play gives no layer.
  if (!sound) return this;
  auto* effect = dynamic_cast<EffectSoundInstance*>(sound);
  if (effect) effect->SetLooping(true);
  sound->SetDelay(_delayDuration);
  // The child must not destroy itself on finishing; this instance decides when the whole sound
  // ends.
  sound->SetAutoDestroy(false);
  // Rolloff from the layer applies to plain clips only; a nested bank keeps the distances it set
  // itself.
  if (layerData.Sound.IsClip() && effect)
    effect->SetRolloffDistance(layerData.RolloffDistance.Min(), layerData.RolloffDistance.Max());
  // Both lists grow together, and only for a fetched sound, so index i means the same layer in
  // each.
  _layerSounds.emplace_back(sound);
  _layerData.push_back(layerData);
  RegisterChildSound(sound);
  return this;
}

void BlendSoundInstance::Reset() {
  MultiSoundInstance::Reset();
  _blendParameter = 0.0f;
  _layerSounds.clear();
  _layerData.clear();
}

void BlendSoundInstance::UpdateSound(float deltaTime) {
  MultiSoundInstance::UpdateSound(deltaTime);
  // The base update may already have returned this instance to the pool, after which its state
  // must not be touched.
  if (IsPooled() || StopIfFollowTargetLost()) return;
  if (_state == State::Playing) {
    bool allFinished = true;
    const float ownVolume = _volumeMultiplier * _parentVolumeMultiplier;
    const float ownPitch = _pitchMultiplier * _parentPitchMultiplier;
    for (size_t i = 0; i < _layerSounds.size(); ++i) {
      SoundInstance* child = _layerSounds[i].get();
      if (!child) continue;  // gone back to the pool on its own: counts as finished
      if (!child->IsPlaying()) {
        child->Play(_positionMode, _followTransform.get(), transform()->position());
        child->SetPitchMultiplier(_pitchMultiplier);
      }
      // With the default linear curve, parameter 0.25 gives b = 0.25; an own volume of 0.8 * 0.5 =
      // 0.4 then passes 0.1 to the child.
      float b = _layerData[i].BlendCurve.Evaluate(_blendParameter);
      child->SetParentMultipliers(b * ownVolume, ownPitch);
      allFinished = allFinished && child->HasFinished();
    }
    // With no layers the flag stays true, so the sound finishes on its first playing update.
    if (allFinished) Finish();
  }
  // Finish may have led to this instance being pooled, so check again before destroying.
  if (IsPooled()) return;
  if (_hasFinished && _autoDestroy) StopAndDestroy();
}

std::string BlendSoundInstance::GetStatusString() {
  if (_layerSounds.empty()) return "No layers";
  std::string out;
  char buf[32];
  for (size_t i = 0; i < _layerData.size(); ++i) {
    std::snprintf(buf, sizeof buf, " (%.0f%%)",
                  static_cast<double>(_layerData[i].BlendCurve.Evaluate(_blendParameter) * 100.0f));
    if (i) out += '\n';
    out += _layerData[i].Sound.GetName();
    out += buf;
  }
  return out;
}
