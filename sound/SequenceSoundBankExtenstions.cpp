/*
 * Starts a sequence bank in 2D, at a point or following a transform. Each overload hands
 * GroupedSoundPlay::Play a lambda with its own start call and returns the resulting handle.
 */
#include "sound/SequenceSoundBankExtenstions.h"

#include "sound/GroupedSoundPlay.h"
#include "sound/SequenceSoundBank.h"

SoundHandle<SequenceSoundInstance> SequenceSoundBankExtenstions::Play(SequenceSoundBank* soundBank) {
  return GroupedSoundPlay::Play(soundBank, [](SequenceSoundInstance* s) { s->Play2D(); });
}

SoundHandle<SequenceSoundInstance> SequenceSoundBankExtenstions::Play(SequenceSoundBank* soundBank,
                                                                      const Vector3& position) {
  // The position is captured by reference, so the lambda must not be kept beyond this call.
  return GroupedSoundPlay::Play(soundBank, [&](SequenceSoundInstance* s) { s->Play3D(position); });
}

SoundHandle<SequenceSoundInstance> SequenceSoundBankExtenstions::Play(SequenceSoundBank* soundBank,
                                                                      Transform* followTransform) {
  return GroupedSoundPlay::Play(soundBank, [&](SequenceSoundInstance* s) { s->Play3D(followTransform); });
}
