/*
 * Starts an ambience bank flat, at a fixed point or following a transform. The overloads differ
 * only in the play call they hand to GroupedSoundPlay, which returns the handle.
 */
#include "sound/AmbienceSoundBankExtenstions.h"

#include "sound/AmbienceSoundBank.h"
#include "sound/GroupedSoundPlay.h"

SoundHandle<AmbienceSoundInstance> AmbienceSoundBankExtenstions::Play(AmbienceSoundBank* soundBank) {
  return GroupedSoundPlay::Play(soundBank, [](AmbienceSoundInstance* s) { s->Play2D(); });
}

SoundHandle<AmbienceSoundInstance> AmbienceSoundBankExtenstions::Play(AmbienceSoundBank* soundBank,
                                                                      const Vector3& position) {
  // The lambda holds position by reference, so it is valid only while this call lasts and must not
  // be stored.
  return GroupedSoundPlay::Play(soundBank, [&](AmbienceSoundInstance* s) { s->Play3D(position); });
}

SoundHandle<AmbienceSoundInstance> AmbienceSoundBankExtenstions::Play(AmbienceSoundBank* soundBank,
                                                                      Transform* followTransform) {
  return GroupedSoundPlay::Play(soundBank, [&](AmbienceSoundInstance* s) { s->Play3D(followTransform); });
}
