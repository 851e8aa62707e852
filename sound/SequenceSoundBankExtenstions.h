#pragma once
#include "engine/math/Vector3.h"
#include "sound/SequenceSoundInstance.h"
#include "sound/SoundHandle.h"

class SequenceSoundBank;
class Transform;

// Playing a sequence bank: the started sound, or none when the bank is missing or has nothing to
// play, or sound effects are off. No cooldown.
namespace SequenceSoundBankExtenstions {
SoundHandle<SequenceSoundInstance> Play(SequenceSoundBank* soundBank);
SoundHandle<SequenceSoundInstance> Play(SequenceSoundBank* soundBank, const Vector3& position);
SoundHandle<SequenceSoundInstance> Play(SequenceSoundBank* soundBank, Transform* followTransform);
}  // namespace SequenceSoundBankExtenstions
