/*
 * Plays effect banks in 2D, at a point or on a transform, and finds which clip an instance
 * carries. The overloads differ only in the start call they give PlayWith, which checks, fetches,
 * starts and then stamps the bank.
 */
#include "sound/EffectSoundBankExtenstions.h"

#include "engine/audio/AudioClip.h"
#include "sound/EffectSoundBank.h"
#include "sound/RuntimeSoundPool.h"

namespace {
template <class Start>
SoundHandle<EffectSoundInstance> PlayWith(EffectSoundBank* bank, Start start) {
  if (!bank) return nullptr;
  // The time must exceed the cooldown: with 0.2 seconds, a play at exactly 0.2 is still refused.
  if (!(bank->TimeSinceLastPlayed() > bank->Cooldown())) return nullptr;
  RuntimeSoundPool* pool = RuntimeSoundPool::Instance();
  if (!pool->IsSoundEnabled()) return nullptr;
  // Reached only after all refusals, so a refused play takes no instance from the pool.
  EffectSoundInstance* instance = bank->Fetch(pool);
  start(instance);
  bank->OnPlayed(instance);
  return instance;
}
}  // namespace

SoundHandle<EffectSoundInstance> EffectSoundBankExtenstions::Play(EffectSoundBank* soundBank) {
  return PlayWith(soundBank, [](EffectSoundInstance* s) { s->Play2D(); });
}

SoundHandle<EffectSoundInstance> EffectSoundBankExtenstions::Play(EffectSoundBank* soundBank, const Vector3& position) {
  return PlayWith(soundBank, [&](EffectSoundInstance* s) { s->Play3D(position); });
}

SoundHandle<EffectSoundInstance> EffectSoundBankExtenstions::Play(EffectSoundBank* soundBank,
                                                                  Transform* followTransform) {
  return PlayWith(soundBank, [&](EffectSoundInstance* s) { s->Play3D(followTransform); });
}

int EffectSoundBankExtenstions::IndexOf(EffectSoundBank* soundBank, EffectSoundInstance* instance) {
  if (!soundBank || !instance) return -1;
  AudioClip* clip = instance->Clip();
  const auto& clips = soundBank->AudioClips();
  // Clips are compared by pointer and the first match wins: one listed at 1 and 3 gives 1.
  for (size_t i = 0; i < clips.size(); ++i)
    if (clips[i].get() == clip) return static_cast<int>(i);
  return -1;
}
