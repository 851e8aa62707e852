#pragma once
#include "engine/math/Vector3.h"
#include "sound/AmbienceSoundInstance.h"
#include "sound/SoundHandle.h"

class AmbienceSoundBank;
class Transform;

// Playing a ambience bank: the started sound, or none when the bank is missing or has nothing to
// play, or sound effects are off. No cooldown.
namespace AmbienceSoundBankExtenstions {
SoundHandle<AmbienceSoundInstance> Play(AmbienceSoundBank* soundBank);
SoundHandle<AmbienceSoundInstance> Play(AmbienceSoundBank* soundBank, const Vector3& position);
SoundHandle<AmbienceSoundInstance> Play(AmbienceSoundBank* soundBank, Transform* followTransform);
}  // namespace AmbienceSoundBankExtenstions
