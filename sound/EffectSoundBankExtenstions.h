#pragma once
#include "engine/math/Vector3.h"
#include "sound/EffectSoundInstance.h"
#include "sound/SoundHandle.h"

class EffectSoundBank;
class Transform;

// Playing an effect bank. Each form returns the started sound, or none when the bank is missing,
// still in its cooldown, or sound effects are off; callers treat none as no sound.
namespace EffectSoundBankExtenstions {
// Two-dimensional (an interface sound).
SoundHandle<EffectSoundInstance> Play(EffectSoundBank* soundBank);
SoundHandle<EffectSoundInstance> Play(EffectSoundBank* soundBank, const Vector3& position);
SoundHandle<EffectSoundInstance> Play(EffectSoundBank* soundBank, Transform* followTransform);
// Position in the bank's clip list of the clip on the instance's source, or -1.
int IndexOf(EffectSoundBank* soundBank, EffectSoundInstance* instance);
}  // namespace EffectSoundBankExtenstions
