/*
 * Passes the operations of a group sound on to its children. Most overrides run the base version
 * and then repeat the call on what ChildSounds returns, so a child must be registered before a
 * setting is made in order to receive it. Pause and Resume set the group's own state directly.
 */
#include "sound/MultiSoundInstance.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "sound/filters/SoundBankFilter.h"

CO_REGISTER(MultiSoundInstance, SoundInstance) {}

void MultiSoundInstance::RegisterChildSound(SoundInstance* sound) {
  if (sound) _childSounds.emplace_back(sound);
}

void MultiSoundInstance::DeregisterChildSound(SoundInstance* sound) {
  // Also drops handles whose child is already gone, so the list does not gather dead entries.
  std::erase_if(_childSounds, [&](const SoundHandle<SoundInstance>& h) { return !h || h.get() == sound; });
}

std::vector<SoundInstance*> MultiSoundInstance::ChildSounds() const {
  // The result is a separate list, so callers can loop over it even if a child's call changes
  // _childSounds.
  std::vector<SoundInstance*> live;
  for (const auto& h : _childSounds)
    if (SoundInstance* s = h.get()) live.push_back(s);
  return live;
}

void MultiSoundInstance::Reset() {
  SoundInstance::Reset();
  _childSounds.clear();
}

void MultiSoundInstance::AddFilter(SoundBankFilter* filter) {
  SoundInstance::AddFilter(filter);
  // The base gets the filter in any case; children get it only while it is enabled.
  if (filter && filter->IsEnabled())
    for (SoundInstance* child : ChildSounds()) child->AddFilter(filter);
}

void MultiSoundInstance::Rewind() {
  _hasFinished = false;
  for (SoundInstance* child : ChildSounds()) child->Rewind();
}

MultiSoundInstance* MultiSoundInstance::SetPersistant(bool persistant) {
  SoundInstance::SetPersistant(persistant);
  for (SoundInstance* child : ChildSounds()) child->SetPersistant(persistant);
  return this;
}

MultiSoundInstance* MultiSoundInstance::SetMixerGroup(AudioMixerGroup* mixerGroup) {
  SoundInstance::SetMixerGroup(mixerGroup);
  for (SoundInstance* child : ChildSounds()) child->SetMixerGroup(mixerGroup);
  return this;
}

MultiSoundInstance* MultiSoundInstance::SetDelay(float delayDuration) {
  SoundInstance::SetDelay(delayDuration);
  // Passes on the value the base call stored, so the base call has to come first.
  for (SoundInstance* child : ChildSounds()) child->SetDelay(_delayDuration);
  return this;
}

std::nullptr_t MultiSoundInstance::StopAndDestroy() {
  if (IsPooled()) return nullptr;
  // Children are stopped before the group, since Reset empties _childSounds and they could not be
  // reached afterwards.
  for (SoundInstance* child : ChildSounds()) child->StopAndDestroy();
  return SoundInstance::StopAndDestroy();
}

void MultiSoundInstance::Resume() {
  if (IsPooled()) return;
  for (SoundInstance* child : ChildSounds()) child->Resume();
  _state = State::Playing;
}

void MultiSoundInstance::Pause() {
  if (IsPooled()) return;
  for (SoundInstance* child : ChildSounds()) child->Pause();
  _state = State::Paused;
}

bool MultiSoundInstance::StopIfFollowTargetLost() {
  // A group in another position mode never stops here, even though it has no transform.
  if (_positionMode != PositionMode::FollowingTransform || _followTransform) return false;
  StopAndDestroy();
  return true;
}
