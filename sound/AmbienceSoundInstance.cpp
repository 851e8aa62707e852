/*
 * Plays loops and effects as child sounds of one instance. AddLoop and AddEffect fill lists that
 * belong together by index; UpdateSound then keeps the loops running, moves their volume along
 * noise, counts down the effect timers and starts new effects, which leave the list when they
 * finish. Children are held through handles that can turn empty, so these are tested before use.
 * Reset clears the lists for the next use of the instance.
 */
#include "sound/AmbienceSoundInstance.h"

#include <cmath>
#include <cstdio>

#include "engine/audio/AudioClip.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "mathlib/Noise.h"
#include "mathlib/RandomUtils.h"
#include "mathlib/VectorExtensions.h"
#include "sound/EffectSoundInstance.h"
#include "sound/ISoundPool.h"

CO_REGISTER(AmbienceSoundInstance, MultiSoundInstance) {}

AmbienceSoundInstance* AmbienceSoundInstance::AddEffect(const EffectData& effectData) {
  _effectData.push_back(effectData);
  // The first pause is drawn here, so an effect waits before its first start instead of sounding
  // at once.
  _effectCooldowns.push_back(effectData.Cooldown.ChooseRandom());
  return this;
}

AmbienceSoundInstance* AmbienceSoundInstance::AddLoop(const LoopData& loopData) {
  SoundInstance* sound = loopData.Sound.Fetch(_soundPool);
  // A nested grouped bank with nothing to play gives no layer.
  if (!sound) return this;
  auto* effect = dynamic_cast<EffectSoundInstance*>(sound);
  if (effect) effect->SetLooping(true);
  sound->SetDelay(_delayDuration);
  // The child has to outlive its own end, because UpdateSound calls Play on the same child when it
  // finds it stopped.
  sound->SetAutoDestroy(false);
  // A sound from a nested bank keeps the rolloff it came with.
  if (loopData.Sound.IsClip() && effect)
    effect->SetRolloffDistance(loopData.RolloffDistance.Min(), loopData.RolloffDistance.Max());
  // Handle, record and seed are added together because UpdateSound reads the three lists with one
  // index. A missing sound therefore returns before this point.
  _loopSounds.emplace_back(sound);
  _loopData.push_back(loopData);
  // A random start puts each layer at its own place in the noise, so layers with equal frequency
  // don't swell in step.
  _loopSeeds.push_back(Random::value());
  RegisterChildSound(sound);
  return this;
}

void AmbienceSoundInstance::DeregisterEffect(SoundInstance* effect) {
  DeregisterChildSound(effect);
  // Handles that have gone empty are dropped in the same pass, so dead entries don't pile up.
  std::erase_if(_effectSounds, [&](const SoundHandle<SoundInstance>& h) { return !h || h.get() == effect; });
}

Vector3 AmbienceSoundInstance::GetEffectPosition(const EffectData& effectData, const Vector3& center) const {
  using Mode = EffectData::SpatialMode;
  switch (effectData.SpawnMode) {
    case Mode::XZHemisphere: {
      Vector3 p = Random::insideUnitSphere();
      float r = effectData.SpawnDistance.ChooseRandom();
      // Taking the absolute height folds the lower half upward: p (0.5, -0.5, 0) with r 10 around
      // the origin gives (5, 5, 0). The drawn distance is the outer radius, so points can lie
      // nearer than r.
      return Vector3(center.x + p.x * r, center.y + std::fabs(p.y * r), center.z + p.z * r);
    }
    case Mode::XZCircle: {
      // The argument is the normal of the plane: up gives the horizontal circle, forward in the
      // next case the upright one.
      Vector3 p = RandomUtils::InsideUnitCircleOnPlane(Vector3::up);
      return center + p * effectData.SpawnDistance.ChooseRandom();
    }
    case Mode::XYCircle: {
      Vector3 p = RandomUtils::InsideUnitCircleOnPlane(Vector3::forward);
      return center + p * effectData.SpawnDistance.ChooseRandom();
    }
    case Mode::Sphere: {
      Vector3 p = Random::insideUnitSphere();
      return center + p * effectData.SpawnDistance.ChooseRandom();
    }
  }
  return center;
}

std::vector<SoundInstance*> AmbienceSoundInstance::EffectSounds() const {
  std::vector<SoundInstance*> out;
  for (const auto& h : _effectSounds)
    if (SoundInstance* s = h.get()) out.push_back(s);
  return out;
}

// Empty handles are left out, so an index into the result need not match _loopData or _loopSeeds.
std::vector<SoundInstance*> AmbienceSoundInstance::LoopSounds() const {
  std::vector<SoundInstance*> out;
  for (const auto& h : _loopSounds)
    if (SoundInstance* s = h.get()) out.push_back(s);
  return out;
}

void AmbienceSoundInstance::Reset() {
  MultiSoundInstance::Reset();
  _effectSounds.clear();
  _loopSounds.clear();
  _effectData.clear();
  _loopData.clear();
  _loopSeeds.clear();
  _effectCooldowns.clear();
}

void AmbienceSoundInstance::UpdateSound(float deltaTime) {
  MultiSoundInstance::UpdateSound(deltaTime);
  // Tested after the base update, which may have ended the sound. Leaving when the follow target
  // is lost also protects the use of _followTransform further down.
  if (IsPooled() || StopIfFollowTargetLost()) return;
  if (_state == State::Playing) {
    const float ownVolume = _volumeMultiplier * _parentVolumeMultiplier;
    const float ownPitch = _pitchMultiplier * _parentPitchMultiplier;
    for (size_t i = 0; i < _loopSounds.size(); ++i) {
      SoundInstance* child = _loopSounds[i].get();
      if (!child) continue;
      // Starts a layer on the first playing update, and again whenever it has stopped.
      if (!child->IsPlaying()) child->Play(_positionMode, _followTransform.get(), transform()->position());
      _loopSeeds[i] += _loopData[i].VaritaionFrequency * deltaTime;
      float v = _loopData[i].VolumeVariationRange.GetValue(Noise::GetNormalizedPerlin(_loopSeeds[i]));
      // Set on each update since both factors can change: v 0.5 with an ownVolume of 0.8 gives the
      // child 0.4.
      child->SetParentMultipliers(v * ownVolume, ownPitch);
    }
    for (size_t i = 0; i < _effectData.size(); ++i) {
      _effectCooldowns[i] -= deltaTime;
      if (_effectCooldowns[i] > 0.0f) continue;
      const EffectData& data = _effectData[i];
      SoundInstance* effect = data.Sound.Fetch(_soundPool);
      // Drawn before the null check, so a bank that yields nothing is tried again after a pause
      // and not on the next update. Overshoot is dropped: a timer at -0.04 that draws 3 restarts
      // at 3.
      _effectCooldowns[i] = data.Cooldown.ChooseRandom();
      if (!effect) continue;
      effect->SetDelay(_delayDuration);
      effect->SetParentMultipliers(ownVolume, ownPitch);
      // The effect is fetched long after the ambience was set up, so it gets the filters and the
      // mixer group here, before it plays.
      for (SoundBankFilter* filter : _filters) effect->AddFilter(filter);
      if (AudioMixerGroup* group = _mixerGroup.get()) effect->SetMixerGroup(group);
      auto* effectInstance = dynamic_cast<EffectSoundInstance*>(effect);
      if (data.Sound.IsClip() && effectInstance)
        effectInstance->SetRolloffDistance(data.SpawnDistance.Min(), data.SpawnDistance.Max());
      if (_positionMode == PositionMode::TwoDimensional) {
        effect->Play(PositionMode::TwoDimensional, nullptr, Vector3::zero);
      } else {
        // The target's present position is used once; the effect then stays where it started, even
        // if the target moves on.
        Vector3 center =
            _positionMode == PositionMode::FollowingTransform ? _followTransform->position() : transform()->position();
        effect->Play(PositionMode::FixedPosition, nullptr, GetEffectPosition(data, center));
      }
      _effectSounds.emplace_back(effect);
      RegisterChildSound(effect);
      // The callback holds a handle instead of this, because the ambience may be gone by the time
      // the effect finishes.
      SoundHandle<AmbienceSoundInstance> self(this);
      effect->OnFinish([self, effect]() {
        if (AmbienceSoundInstance* ambience = self.get()) ambience->DeregisterEffect(effect);
      });
    }
  }
  // Comes last, as the lists must not be used once the instance has been given up.
  if (_hasFinished && _autoDestroy) StopAndDestroy();
}

std::string AmbienceSoundInstance::GetStatusString() {
  std::vector<SoundInstance*> effects = EffectSounds();
  if (effects.empty() && LoopSounds().empty()) return "No effects or loops";
  std::string out;
  char buf[64];
  // Walks the handles by index, not LoopSounds(), to keep each layer paired with its record and
  // seed.
  for (size_t i = 0; i < _loopSounds.size(); ++i) {
    if (!_loopSounds[i]) continue;
    std::snprintf(buf, sizeof buf, " (%.2f%%)", static_cast<double>(Noise::GetNormalizedPerlin(_loopSeeds[i])));
    out += "Loop: " + _loopData[i].Sound.GetName() + buf + "\n";
  }
  for (SoundInstance* effect : effects) {
    float distance = VectorExtensions::To(transform()->position(), effect->transform()->position()).magnitude();
    std::snprintf(buf, sizeof buf, " (Distance: %.2f)", static_cast<double>(distance));
    auto* single = dynamic_cast<EffectSoundInstance*>(effect);
    AudioClip* clip = single ? single->Clip() : nullptr;
    // The object's name stands in when the child is not a single effect or has no clip.
    out += "Effect: " + (clip ? clip->name() : effect->gameObject()->name()) + buf + "\n";
  }
  return out;
}
