#pragma once
#include "engine/math/Vector3.h"
#include "sound/BlendSoundInstance.h"
#include "sound/SoundHandle.h"

class BlendSoundBank;
class Transform;

// Playing a blend bank: the started sound, or none when the bank is missing or has nothing to
// play, or sound effects are off. No cooldown.
namespace BlendSoundBankExtenstions {
SoundHandle<BlendSoundInstance> Play(BlendSoundBank* soundBank);
SoundHandle<BlendSoundInstance> Play(BlendSoundBank* soundBank, const Vector3& position);
SoundHandle<BlendSoundInstance> Play(BlendSoundBank* soundBank, Transform* followTransform);
}  // namespace BlendSoundBankExtenstions
