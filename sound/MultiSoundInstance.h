#pragma once
#include <vector>

#include "sound/SoundHandle.h"
#include "sound/SoundInstance.h"

// A sound instance that drives child instances taken from the same pool. Children are held by
// play: a child that went back to the pool on its own (a scene change, a lost follow target) is
// skipped from then on, never driven while it serves another sound.
class MultiSoundInstance : public SoundInstance {
  CO_OBJECT(MultiSoundInstance, SoundInstance)
 public:
  void RegisterChildSound(SoundInstance* sound);
  void DeregisterChildSound(SoundInstance* sound);
  // The children still playing for this instance.
  std::vector<SoundInstance*> ChildSounds() const;

  void Reset() override;
  void AddFilter(SoundBankFilter* filter) override;
  void Rewind() override;
  MultiSoundInstance* SetPersistant(bool persistant) override;
  MultiSoundInstance* SetMixerGroup(AudioMixerGroup* mixerGroup) override;
  MultiSoundInstance* SetDelay(float delayDuration) override;
  std::nullptr_t StopAndDestroy() override;
  void Resume() override;
  void Pause() override;

 protected:
  MultiSoundInstance() = default;
  // Stops the group when it follows a transform that has gone; true when it stopped.
  bool StopIfFollowTargetLost();

  std::vector<SoundHandle<SoundInstance>> _childSounds;
};
