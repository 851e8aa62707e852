/*
 * Starts an impact bank in 2D, at a point or following a transform. The overloads differ only in
 * the lambda they give PlayWith, which does the checks, fetches the instance and records the play.
 */
#include "sound/ImpactSoundBankExtenstions.h"

#include "sound/ImpactSoundBank.h"
#include "sound/ImpactSoundInstance.h"
#include "sound/RuntimeSoundPool.h"

namespace {
template <class Start>
SoundHandle<EffectSoundInstance> PlayWith(ImpactSoundBank* bank, float velocity, Start start) {
  if (!bank) return nullptr;
  // The comparison is strict: with a cooldown of 0.5, a play at exactly 0.5 is still refused.
  if (!(bank->TimeSinceLastPlayed() > bank->Cooldown())) return nullptr;
  // Asked for after the bank checks, so a call refused by them does not create the pool.
  RuntimeSoundPool* pool = RuntimeSoundPool::Instance();
  if (!pool->IsSoundEnabled()) return nullptr;
  ImpactSoundInstance* instance = bank->Fetch(pool, velocity);
  start(instance);
  // Reached only once a sound was started, so refused calls are not recorded as plays.
  bank->OnPlayed(instance);
  return SoundHandle<EffectSoundInstance>(instance);
}
}  // namespace

SoundHandle<EffectSoundInstance> ImpactSoundBankExtenstions::Play(ImpactSoundBank* soundBank, float velocity) {
  return PlayWith(soundBank, velocity, [](EffectSoundInstance* s) { s->Play2D(); });
}

SoundHandle<EffectSoundInstance> ImpactSoundBankExtenstions::Play(ImpactSoundBank* soundBank, const Vector3& position,
                                                                  float velocity) {
  return PlayWith(soundBank, velocity, [&](EffectSoundInstance* s) { s->Play3D(position); });
}

SoundHandle<EffectSoundInstance> ImpactSoundBankExtenstions::Play(ImpactSoundBank* soundBank,
                                                                  Transform* followTransform, float velocity) {
  return PlayWith(soundBank, velocity, [&](EffectSoundInstance* s) { s->Play3D(followTransform); });
}
