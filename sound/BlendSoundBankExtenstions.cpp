/*
 * Starts a blend bank in 2D, at a point or on a transform, leaving the shared checks and stamping
 * to GroupedSoundPlay.
 */
#include "sound/BlendSoundBankExtenstions.h"

#include "sound/BlendSoundBank.h"
#include "sound/GroupedSoundPlay.h"

SoundHandle<BlendSoundInstance> BlendSoundBankExtenstions::Play(BlendSoundBank* soundBank) {
  return GroupedSoundPlay::Play(soundBank, [](BlendSoundInstance* s) { s->Play2D(); });
}

SoundHandle<BlendSoundInstance> BlendSoundBankExtenstions::Play(BlendSoundBank* soundBank, const Vector3& position) {
  // Capturing by reference is enough because the start call runs before Play returns.
  return GroupedSoundPlay::Play(soundBank, [&](BlendSoundInstance* s) { s->Play3D(position); });
}

SoundHandle<BlendSoundInstance> BlendSoundBankExtenstions::Play(BlendSoundBank* soundBank, Transform* followTransform) {
  return GroupedSoundPlay::Play(soundBank, [&](BlendSoundInstance* s) { s->Play3D(followTransform); });
}
