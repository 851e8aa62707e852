#pragma once
#include "engine/math/Vector3.h"
#include "sound/SoundHandle.h"
#include "sound/SoundInstance.h"

class SoundBank;
class Transform;

// Plays a bank of any kind through its kind's own Play. An impact bank has no velocity here: it
// plays at velocity 1000 and logs "No velocity for impact sound".
namespace SoundBankExtenstions {
SoundHandle<SoundInstance> Play(SoundBank* soundBank);
SoundHandle<SoundInstance> Play(SoundBank* soundBank, const Vector3& position);
SoundHandle<SoundInstance> Play(SoundBank* soundBank, Transform* followTransform);
}  // namespace SoundBankExtenstions
