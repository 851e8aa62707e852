#pragma once
#include "engine/math/Vector3.h"
#include "sound/EffectSoundInstance.h"
#include "sound/SoundHandle.h"

class ImpactSoundBank;
class Transform;

// Playing an impact bank with the impact speed; the sound is an impact instance. None when the
// bank is missing, still in its cooldown, or sound effects are off.
namespace ImpactSoundBankExtenstions {
SoundHandle<EffectSoundInstance> Play(ImpactSoundBank* soundBank, float velocity);
SoundHandle<EffectSoundInstance> Play(ImpactSoundBank* soundBank, const Vector3& position, float velocity);
SoundHandle<EffectSoundInstance> Play(ImpactSoundBank* soundBank, Transform* followTransform, float velocity);
}  // namespace ImpactSoundBankExtenstions
